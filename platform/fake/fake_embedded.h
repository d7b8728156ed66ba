#pragma once
// Embedded files made up by a test: registered for the life of the object, then gone.
#include <deque>
#include <string>

#include "platform/decode_pool.h"
#include "platform/embedded_store.h"

namespace platform {

class ScopedEmbeddedFiles {
public:
    // Starts from an empty store so files from other tests cannot leak in.
    ScopedEmbeddedFiles() { EmbeddedStore::Instance().Clear(); }
    // A picture's decode ahead may still be reading the bytes on a worker: it finishes first.
    ~ScopedEmbeddedFiles() {
        DecodePool::Instance().WaitIdle();
        EmbeddedStore::Instance().Clear();
    }
    ScopedEmbeddedFiles(const ScopedEmbeddedFiles&) = delete;
    ScopedEmbeddedFiles& operator=(const ScopedEmbeddedFiles&) = delete;

    // Registers `bytes` under `name` ("Data/..."); 0 when the name was taken already.
    int Add(const std::string& name, std::string bytes) {
        // A deque never moves its elements, so the registered pointers stay valid.
        const std::string& kept = bytes_.emplace_back(std::move(bytes));
        return EmbeddedStore::Instance().Add(name, reinterpret_cast<const unsigned char*>(kept.data()), kept.size());
    }

private:
    std::deque<std::string> bytes_;
};

}  // namespace platform
