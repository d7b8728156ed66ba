/*
 * Learns which pictures a screen asks for while it loads, and makes them ahead the next time that
 * screen is expected. Between BeginLoad and EndLoad, requests are noted and stored per screen;
 * Prepare turns a stored list into pictures, and repeated Step calls decode them and create their
 * textures within a time budget. The screen's real load then takes the finished pictures from
 * files_. That table owns what it holds, whereas queue_ and made_ only watch pictures, so an entry
 * there may outlive its picture.
 */
#include "framework/shell/picture_preparer.h"

#include <algorithm>
#include <iterator>

#include "framework/base/text_helpers.h"
#include "framework/shell/image_bank.h"
#include "platform/decode_pool.h"
#include "platform/graphics.h"
#include "platform/work_meter.h"

TPicturePreparer::TPicturePreparer() : workers_(platform::DecodePool::Size()) {
    // The platform keeps a callback that points at this object, so the object must stay where it
    // is, and the destructor has to take the callback out.
    platform::SetImageLoadStep([this](const platform::ImageRequest& request,
                                      const std::function<platform::ImagePtr()>& load) { return Load(request, load); });
}

TPicturePreparer::~TPicturePreparer() { platform::SetImageLoadStep(nullptr); }

// Serves until the screen's first EndLoad, which replaces the list with what was really asked for.
// It comes too late if Prepare has already run for this screen.
void TPicturePreparer::Expect(const TScreen* screen, std::vector<TPictureRequest> requests) {
    known_[screen] = std::move(requests);
}

const std::vector<TPictureRequest>* TPicturePreparer::Known(const TScreen* screen) const {
    const auto it = known_.find(screen);
    return it == known_.end() ? nullptr : &it->second;
}

void TPicturePreparer::BeginLoad(const TScreen* screen) {
    loading_ = true;
    loading_screen_ = screen;
    last_load_.clear();
    asked_.clear();
}

// Each request is kept once, in the order first asked. One that gave no picture is still
// remembered, but has nothing to make a texture for.
void TPicturePreparer::Note(const TPictureRequest& request, const platform::ImagePtr& image) {
    if (!loading_) return;
    if (std::find(last_load_.begin(), last_load_.end(), request) != last_load_.end()) return;
    last_load_.push_back(request);
    if (image) asked_.push_back(image);
}

void TPicturePreparer::AskedBank(std::string_view name, const platform::ImagePtr& image) {
    if (!loading_ || name.empty()) return;
    TPictureRequest request;
    request.name = UpperCase(std::string(name));
    Note(request, image);
}

void TPicturePreparer::Uses(const platform::ImagePtr& image) {
    if (!loading_ || !image) return;
    const auto made = std::find_if(made_.begin(), made_.end(), [&](const auto& m) { return m.second.lock() == image; });
    if (made == made_.end()) {
        // Not from a file: nothing could make it ahead, but it still gets its textures now.
        if (std::find(asked_.begin(), asked_.end(), image) == asked_.end()) asked_.push_back(image);
        return;
    }
    // Marked as shared because the picture was loaded outside this load and is still held
    // elsewhere: Prepare looks for the living one instead of loading a second copy.
    TPictureRequest request;
    request.bank = false;
    request.shared = true;
    request.file = made->first;
    Note(request, image);
}

platform::ImagePtr TPicturePreparer::Load(const platform::ImageRequest& request,
                                          const std::function<platform::ImagePtr()>& load) {
    // Loads that Prepare starts itself pass straight through; otherwise they would be queued and
    // recorded as if the game had asked for them.
    if (making_) return load();
    if (!loading_) {
        platform::ImagePtr image = load();
        if (!image) return image;
        // Before the first Step nothing works the queue off, so nothing is put in it.
        if (running_) queue_.push_back({image, false});
        // Entries of dead pictures are swept out when the size reaches 255, 511 and so on, which
        // keeps the table from growing without a search on each load.
        if (made_.size() % 256 == 255) {
            made_.erase(std::remove_if(made_.begin(), made_.end(), [](const auto& m) { return m.second.expired(); }),
                        made_.end());
        }
        made_.emplace_back(request, image);
        return image;
    }
    platform::ImagePtr image;
    const auto made = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.first == request; });
    if (made != files_.end()) {
        // Handed over once: a second request for the same file loads a picture of its own.
        image = std::move(made->second);
        files_.erase(made);
    } else {
        image = load();
    }
    TPictureRequest noted;
    noted.bank = false;
    noted.file = request;
    Note(noted, image);
    return image;
}

void TPicturePreparer::EndLoad(bool later) {
    if (!loading_) return;
    loading_ = false;
    known_[loading_screen_] = last_load_;
    // Textures for what the Load asked for, and for what was loaded for the screen before it,
    // before anything of the frame is drawn; what was expected and not asked for waits.
    std::vector<platform::ImagePtr> wanted = std::move(asked_);
    for (const Pending& pending : queue_) {
        if (pending.expected) continue;
        if (platform::ImagePtr image = pending.image.lock()) wanted.push_back(std::move(image));
    }
    asked_.clear();
    files_.clear();
    queue_.clear();
    // Lets the same screen be prepared again after this load.
    prepared_for_ = nullptr;
    auto& gfx = platform::GetGraphics();
    std::vector<const platform::Image*> decoding;
    for (const platform::ImagePtr& image : wanted) {
        if (!later) {
            gfx.Precache(*image);
            continue;
        }
        // Entered as already started, since its decoding begins below, so Step goes straight to
        // the texture. Without later, the textures are made here and now.
        queue_.push_back({image, false, true});
        if (!image->ReadyForTexture()) decoding.push_back(image.get());
    }
    platform::Image::PrefetchTogether(decoding);
}

void TPicturePreparer::Prepare(const TScreen* screen) {
    // Makes repeated calls for one screen cheap. A different screen drops the expected pictures of
    // the one before, but keeps queued pictures that the game itself loaded.
    if (screen == prepared_for_) return;
    prepared_for_ = screen;
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [](const Pending& p) { return p.expected; }),
                 queue_.end());
    files_.clear();
    const auto* requests = Known(screen);
    if (!requests) return;
    const std::size_t first = queue_.size();
    for (const TPictureRequest& request : *requests) {
        platform::ImagePtr image;
        if (request.bank) {
            if (ImageBank) image = ImageBank->FindTImage(request.name);
        } else if (request.shared) {
            // The newest picture that request made, should it have made several.
            const auto made = std::find_if(made_.rbegin(), made_.rend(), [&](const auto& m) {
                return m.first == request.file && !m.second.expired();
            });
            if (made != made_.rend()) image = made->second.lock();
        } else {
            making_ = true;
            const platform::ImageRequest& f = request.file;
            image = platform::LoadAnimImage(f.path, f.cell_w, f.cell_h, f.first, f.count, f.flags);
            making_ = false;
            if (image) files_.emplace_back(f, image);
        }
        if (image) queue_.push_back({image, true});
    }
    // The biggest first: they take the longest to decode, and a small one left for the switch
    // costs little there.
    const auto pixels = [](const Pending& p) {
        const platform::ImagePtr image = p.image.lock();
        return image ? std::size_t(image->Width()) * std::size_t(image->Height()) * std::size_t(image->Frames()) : 0;
    };
    // Only the new entries are sorted; those before first keep their place ahead. One frame of
    // 1024 x 1024 (1048576 pixels) goes before ten of 64 x 64 (40960).
    std::stable_sort(queue_.begin() + static_cast<std::ptrdiff_t>(first), queue_.end(),
                     [&](const Pending& a, const Pending& b) { return pixels(a) > pixels(b); });
}

// Meant to be called again and again, each call going on where the last one stopped. A budget of 0
// makes no textures but still starts decoding.
void TPicturePreparer::Step(std::uint64_t budget_ns) {
    running_ = true;
    if (queue_.empty()) return;
    const std::uint64_t begun = platform::MonotonicNs();
    auto& gfx = platform::GetGraphics();
    // Textures for what is decoded, within the budget: a strip of many frames may take a few
    // frames' budgets, a frame at least each time.
    for (auto it = queue_.begin(); budget_ns > 0 && it != queue_.end();) {
        const platform::ImagePtr image = it->image.lock();
        // Still waiting for a worker or being decoded: passed over, so that a later picture that
        // is ready can go first.
        if (image && (!it->started || !image->ReadyForTexture())) {
            ++it;
            continue;
        }
        if (!image) {
            it = queue_.erase(it);
            continue;
        }
        const std::uint64_t spent = platform::MonotonicNs() - begun;
        // With a budget of 5000 and 2000 spent, 3000 is passed on. Once the budget is used up it
        // is 1, as the unsigned subtraction would wrap round to a huge value. A false result
        // leaves the picture queued for the next call.
        if (!gfx.PrecacheWithin(*image, spent < budget_ns ? budget_ns - spent : 1)) break;
        it = queue_.erase(it);
        if (platform::MonotonicNs() - begun >= budget_ns) break;
    }
    // More decoding, while workers are free. The other parts of a strip start with the first
    // part to start: one decode of the whole strip serves them all.
    std::size_t decoding = 0;
    // Started entries count until they leave the queue, even when decoded and only waiting for
    // textures, which limits how much is begun ahead. With 4 workers and 3 such entries, one more
    // undecoded picture is started, together with the queued parts of the same path.
    for (const Pending& pending : queue_) decoding += pending.started ? 1 : 0;
    std::vector<platform::ImagePtr> starting;
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (decoding >= workers_) break;
        if (it->started) continue;
        it->started = true;
        const platform::ImagePtr image = it->image.lock();
        if (!image) continue;
        if (!image->ReadyForTexture()) ++decoding;
        starting.push_back(image);
        const std::string path = image->Path();
        if (path.empty()) continue;
        for (auto part = std::next(it); part != queue_.end(); ++part) {
            if (part->started) continue;
            const platform::ImagePtr other = part->image.lock();
            if (!other || other->Path() != path) continue;
            part->started = true;
            starting.push_back(other);
        }
    }
    // The plain pointers are valid during the call because starting holds the pictures.
    std::vector<const platform::Image*> images;
    for (const platform::ImagePtr& image : starting) images.push_back(image.get());
    platform::Image::PrefetchTogether(images);
}
