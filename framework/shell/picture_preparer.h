#pragma once
// The pictures a screen's Load asks for, and their getting ready ahead of the screen's first
// frame. A screen switch used to decode and upload every picture of the new screen in the frame
// that first drew them, on top of the Load itself: a stall of tens of milliseconds. Now:
//   - each Load's requests (bank names, embedded files) are noted; the list for a screen is the
//     one its last Load made, or, before it has ever loaded, the one the game recorded for it;
//   - while the fade-out towards a screen runs, its pictures are decoded on the decode pool, no
//     more at a time than the pool has workers (on one core a frame would otherwise wait for
//     them all; the parts of one strip count as one, as they share its decode), and their
//     textures made a few a frame;
//   - right after the Load, whatever it asked for that has no texture yet gets one, before the
//     frame starts drawing (so no upload lands in the middle of a frame's drawing); when the
//     screen fades in from black, the fade-in waits at black instead while the pool decodes
//     them and the following frames make their textures, a few a frame;
//   - a picture loaded outside a Load once the game runs (a screen set up by the one before it)
//     is decoded at once on the pool and gets its texture the same way.
// A file picture made ahead is handed to the Load that asks for the same file; one nobody asked
// for goes after the switch. A picture made once for the whole run and only borrowed by a Load
// (said through Uses) is listed too, and got ready where it is, never made again.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/image.h"

class TScreen;

// One picture a Load asked for: a bank entry by name, or an embedded file as it was loaded.
struct TPictureRequest {
    bool bank = true;
    bool shared = false;          // a file picture of the whole run, borrowed rather than loaded
    std::string name;             // the bank name in upper case
    platform::ImageRequest file;  // a file request
    bool operator==(const TPictureRequest& o) const {
        return bank == o.bank && shared == o.shared && (bank ? name == o.name : file == o.file);
    }
};

class TPicturePreparer {
public:
    // Takes every load of an embedded picture from here on; the destructor gives them back.
    TPicturePreparer();
    ~TPicturePreparer();
    TPicturePreparer(const TPicturePreparer&) = delete;
    TPicturePreparer& operator=(const TPicturePreparer&) = delete;

    // What the screen is expected to ask for before its first Load (a later Load replaces it).
    void Expect(const TScreen* screen, std::vector<TPictureRequest> requests);
    // The screen's list, or nullptr when nothing is known of it.
    const std::vector<TPictureRequest>* Known(const TScreen* screen) const;

    // ---- the Load ----
    void BeginLoad(const TScreen* screen);
    // Notes a bank look-up (while a Load runs).
    void AskedBank(std::string_view name, const platform::ImagePtr& image);
    // Notes a picture the Load borrows from those loaded outside any Load (made once for the
    // whole run): it is listed by the file request that made it.
    void Uses(const platform::ImagePtr& image);
    // Ends the Load: its requests become the screen's list, and what it asked for that has no
    // texture yet is uploaded now; with `later`, it is all left to Step (what is still to be
    // decoded on the pool). Prepared files it did not take are let go.
    void EndLoad(bool later = false);
    // What the last Load asked for, in order, each once.
    const std::vector<TPictureRequest>& LastLoad() const { return last_load_; }

    // ---- ahead of the switch ----
    // Starts getting the screen's known pictures ready (again only if another screen was being
    // prepared).
    void Prepare(const TScreen* screen);
    // Makes textures for prepared pictures whose decoding is done, until about `budget_ns` has
    // gone (at least one, none for 0); called before a frame draws.
    void Step(std::uint64_t budget_ns);
    // How many pictures a drawing under a fade at black passed over for want of their textures.
    void Skipped(std::size_t count) { skipped_ = count; }
    // Prepared pictures still without their textures, and those the last covered drawing
    // passed over.
    std::size_t Waiting() const { return queue_.size() + skipped_; }

private:
    struct Pending {
        std::weak_ptr<platform::Image> image;
        bool expected;         // from a screen's list, rather than loaded outside a Load
        bool started = false;  // its decoding was asked for
    };
    platform::ImagePtr Load(const platform::ImageRequest& request, const std::function<platform::ImagePtr()>& load);
    void Note(const TPictureRequest& request, const platform::ImagePtr& image);

    std::map<const TScreen*, std::vector<TPictureRequest>> known_;
    // The Load under way.
    bool loading_ = false;
    const TScreen* loading_screen_ = nullptr;
    std::vector<TPictureRequest> last_load_;
    std::vector<platform::ImagePtr> asked_;
    // What is being made ready.
    const TScreen* prepared_for_ = nullptr;
    std::vector<Pending> queue_;
    bool running_ = false;  // the main loop draws: loading is over
    std::size_t workers_;
    std::vector<std::pair<platform::ImageRequest, platform::ImagePtr>> files_;
    // Pictures loaded outside a Load, by the request that made them, for Uses and for
    // preparing what a screen borrows.
    std::vector<std::pair<platform::ImageRequest, std::weak_ptr<platform::Image>>> made_;
    bool making_ = false;  // a prepared file is being loaded: the load is not a request
    std::size_t skipped_ = 0;
};
