// A frame as a list of commands over one vertex array: recording them with their texture, blend
// and clip, sending them to GL, and presenting the frame (or not, when it repeats the last).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/sdl/gl_shared.h"

namespace platform::sdl {

std::uint64_t NowNs() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

GLGraphics::Rect GLGraphics::CurrentClip() const {
    if (state_.viewport_w > 0 && state_.viewport_h > 0)
        return {state_.viewport_x, state_.viewport_y, state_.viewport_w, state_.viewport_h};
    return {0, 0, logical_w_, logical_h_};
}

// A new command starts only when the texture, the blend or the viewport changes.
void GLGraphics::Use(GLuint texture, int blend, int exact) {
    if (blend < 0) blend = state_.blend;
    Rect clip = CurrentClip();
    if (!commands_.empty()) {
        const Command& c = commands_.back();
        if (exact < 0) exact = c.texture == texture && c.exact ? 1 : 0;
        if (!c.clear && !c.sealed && c.texture == texture && c.blend == blend && c.exact == (exact == 1) &&
            c.clip.x == clip.x && c.clip.y == clip.y && c.clip.w == clip.w && c.clip.h == clip.h &&
            commands_.size() > executed_)
            return;
    }
    Command c;
    c.texture = texture;
    c.blend = blend;
    c.exact = exact == 1;
    c.clip = clip;
    c.first = indices_.size();
    commands_.push_back(c);
}

void GLGraphics::ApplyClip(const Rect& clip) {
    if (clip.x == applied_clip_.x && clip.y == applied_clip_.y && clip.w == applied_clip_.w &&
        clip.h == applied_clip_.h)
        return;
    applied_clip_ = clip;
    if (clip.x <= 0 && clip.y <= 0 && clip.x + clip.w >= logical_w_ && clip.y + clip.h >= logical_h_) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Logical rectangle (top-left origin) to GL pixels (bottom-left origin).
    double sx = static_cast<double>(target_.w) / logical_w_;
    double sy = static_cast<double>(target_.h) / logical_h_;
    int gx = target_.x + static_cast<int>(std::lround(clip.x * sx));
    int gy = target_.y + static_cast<int>(std::lround((logical_h_ - clip.y - clip.h) * sy));
    glEnable(GL_SCISSOR_TEST);
    glScissor(gx, gy, static_cast<int>(std::lround(clip.w * sx)), static_cast<int>(std::lround(clip.h * sy)));
}

void GLGraphics::ApplyBlend(int blend) {
    if (blend == applied_blend_) return;
    switch (blend) {
        case MASKBLEND:
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            break;
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            break;
        default:
            glEnable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    applied_blend_ = blend;
}

// Sends the commands recorded since the last send to GL; with an area, only what falls inside
// it is drawn.
void GLGraphics::Execute(const Rect& area) {
    if (executed_ >= commands_.size()) return;
    Send(executed_, commands_.size(), area);
    executed_ = commands_.size();
}

void GLGraphics::Send(std::size_t first, std::size_t last, const Rect& area) {
    if (!context_ || first >= last) return;
    if (!vertices_.empty()) {
        const char* base = reinterpret_cast<const char*>(vertices_.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base);
        glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + 2 * sizeof(float));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + 4 * sizeof(float));
    }
    for (std::size_t i = first; i < last; ++i) {
        const Command& c = commands_[i];
        Rect clip = c.clip;
        if (!area.Empty()) {
            clip = Intersection(clip, area);
            if (clip.Empty()) continue;
        }
        ApplyClip(clip);
        if (c.clear) {
            glClearColor(((c.clear_color >> 16) & 255) / 255.0f, ((c.clear_color >> 8) & 255) / 255.0f,
                         (c.clear_color & 255) / 255.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (c.count == 0) continue;
        ApplyBlend(c.blend);
        if (c.texture != applied_texture_) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            applied_texture_ = c.texture;
        }
        SetFiltering(c);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count), GL_UNSIGNED_INT, indices_.data() + c.first);
        ++batches_;
    }
}

void GLGraphics::DropCovered() {
    const std::size_t first = FirstShown({vertices_, indices_, commands_}, logical_w_, logical_h_);
    const bool keep = keep_covered_scene_;
    keep_covered_scene_ = false;
    covered_scene_pending_ = false;
    if (first == 0) return;
    if (keep) DrawCoveredScene(first);
    scene_below_ = scene_below_ > first ? scene_below_ - first : 0;
    commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(first));
    // What was sent early changed the off-screen frame, which frame_changed_ already says.
    executed_ = executed_ > first ? executed_ - first : 0;
}

void GLGraphics::DrawCoveredScene(std::size_t end) {
    if (!CanDrawAhead(end)) return;
    // Held for the fade-in: the textures it names stay (see ReleaseDue).
    scene_used_ = true;
    covered_scene_pending_ = DrawSceneAhead(end);
}

bool GLGraphics::CanDrawAhead(std::size_t end) const {
    // Some of the frame went to GL already; or what lay under the scene would show through it.
    return scene_fbo_ && executed_ == 0 &&
           BeginsWithClear({vertices_, indices_, std::span<const Command>(commands_.data(), end)}, logical_w_,
                           logical_h_);
}

void GLGraphics::KeepSceneBelow() {
    if (commands_.empty()) return;
    // What the box draws joins none of the scene's commands.
    commands_.back().sealed = true;
    scene_below_ = commands_.size();
}

void GLGraphics::KeepScene(std::span<const Command> scene) {
    scene_vertices_ = vertices_;
    scene_indices_ = indices_;
    scene_commands_.assign(scene.begin(), scene.end());
    scene_kept_ = true;
}

bool GLGraphics::DrawSceneAhead(std::size_t end) {
    constexpr std::uint64_t kBudgetNs = 6'000'000;
    constexpr int kBandRows = 40;
    if (!CanDrawAhead(end)) return false;
    const FrameView scene{vertices_, indices_, std::span<const Command>(commands_.data(), end)};
    if (!scene_kept_) {
        scene_missing_ = {0, 0, logical_w_, logical_h_};
    } else {
        const Rect changed =
            ChangedArea({scene_vertices_, scene_indices_, scene_commands_}, scene, logical_w_, logical_h_);
        // Already there: a screen at rest asks again every frame.
        if (changed.Empty() && scene_missing_.Empty()) return false;
        scene_missing_ = Union(scene_missing_, changed);
    }
    KeepScene(scene.commands);
    // Software rendering draws when told to finish: a band at a time, from the top of what is
    // missing, until the budget is spent.
    const std::uint64_t begun = NowNs();
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, scene_fbo_);
    while (!scene_missing_.Empty() && NowNs() - begun < kBudgetNs) {
        const Rect band{scene_missing_.x, scene_missing_.y, scene_missing_.w, std::min(kBandRows, scene_missing_.h)};
        Send(0, end, band);
        glFinish();
        scene_missing_.y += band.h;
        scene_missing_.h -= band.h;
    }
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return !scene_missing_.Empty();
}

bool GLGraphics::DrawOverKeptScene(const Rect& area) {
    // Some of the frame went to GL already (and so not into the kept scene).
    if (!scene_fbo_ || executed_ != 0) return false;
    const std::optional<Veil> veil = FindVeil({vertices_, indices_, commands_}, white_texture_, logical_w_, logical_h_);
    if (!veil) return false;
    const std::span<const Command> scene(commands_.data(), veil->command);
    const Rect screen{0, 0, logical_w_, logical_h_};
    // The kept scene is drawn again where it no longer matches this one. With none kept, the
    // last frame (the screen before the fade began) is taken as it is where it matches.
    Rect stale = screen;
    bool taken = false;
    if (scene_kept_) {
        stale = Union(ChangedArea({scene_vertices_, scene_indices_, scene_commands_}, {vertices_, indices_, scene},
                                  logical_w_, logical_h_),
                      scene_missing_);
    }
    // A fade begins: the screen shown last may be nearer this scene than one kept from an
    // earlier fade (the screen went on changing after it).
    if (!scene_used_last_frame_ && !stale.Empty() && !redraw_all_ && !frame_changed_) {
        const std::span<const Command> over(commands_.data() + veil->command + 1, commands_.size() - veil->command - 1);
        const Rect since = ChangedUnder({last_vertices_, last_indices_, last_commands_}, {vertices_, indices_, scene},
                                        {vertices_, indices_, over}, logical_w_, logical_h_);
        if (since != screen && since.w * since.h < stale.w * stale.h) {
            TakeLastFrameAsScene();
            taken = true;
            stale = since;
        }
    }
    scene_drawn_last_frame_ = stale;
    scene_used_ = true;
    if (!stale.Empty()) {
        g_fbo.BindFramebuffer(GL_FRAMEBUFFER, scene_fbo_);
        Send(0, veil->command, stale == screen ? Rect{} : stale);
        g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    if (!stale.Empty() || taken) {
        scene_missing_ = {};
        KeepScene(scene);
    }
    PutKeptScene(veil->color, area);
    Send(veil->command + 1, commands_.size(), area);
    executed_ = commands_.size();
    return true;
}

void GLGraphics::TakeLastFrameAsScene() {
    // A copy texel for texel costs about one layer; the scene drawn again costs all of them.
    ApplyClip({0, 0, logical_w_, logical_h_});
    g_fbo.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    g_fbo.BindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_fbo_);
    g_fbo.BlitFramebuffer(0, 0, logical_w_, logical_h_, 0, 0, logical_w_, logical_h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    g_fbo.BindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GLGraphics::PutKeptScene(std::uint32_t color, const Rect& area) {
    ApplyClip(area.Empty() ? Rect{0, 0, logical_w_, logical_h_} : area);
    ApplyBlend(SOLIDBLEND);
    glBindTexture(GL_TEXTURE_2D, scene_texture_);
    applied_texture_ = scene_texture_;
    // colour * a + scene * (1 - a): what blending the rectangle over the scene gives, with the
    // colour and its alpha from the vertices.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_INTERPOLATE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND1_RGB, GL_SRC_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE2_RGB, GL_PRIMARY_COLOR);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND2_RGB, GL_SRC_ALPHA);
    glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
    glTexEnvi(GL_TEXTURE_ENV, GL_OPERAND0_ALPHA, GL_SRC_ALPHA);
    // The texture's rows run from the bottom up.
    const auto w = static_cast<float>(logical_w_), h = static_cast<float>(logical_h_);
    const Vertex quad[4] = {{0, 0, 0, 1, color}, {w, 0, 1, 1, color}, {w, h, 1, 0, color}, {0, h, 0, 0, color}};
    const char* base = reinterpret_cast<const char*>(quad);
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + 2 * sizeof(float));
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + 4 * sizeof(float));
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    ++batches_;
}

void GLGraphics::SetFiltering(const Command& c) {
    const auto now = std::find(unfiltered_now_.begin(), unfiltered_now_.end(), c.texture);
    const bool unfiltered = now != unfiltered_now_.end();
    if (c.exact == unfiltered) return;
    const GLint filter = c.exact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (c.exact) {
        unfiltered_now_.push_back(c.texture);
    } else {
        unfiltered_now_.erase(now);
    }
}

void GLGraphics::ForgetFiltering(GLuint texture) {
    unfiltered_now_.erase(std::remove(unfiltered_now_.begin(), unfiltered_now_.end(), texture), unfiltered_now_.end());
}

void GLGraphics::ExecutePending() {
    if (executed_ < commands_.size()) {
        Execute();
        frame_changed_ = true;
    }
}

std::uint32_t GLGraphics::VertexColor() const {
    auto a = static_cast<std::uint32_t>(std::lround(state_.alpha * 255.0f));
    // Bytes in memory R, G, B, A.
    return static_cast<std::uint32_t>(state_.red) | (static_cast<std::uint32_t>(state_.green) << 8) |
           (static_cast<std::uint32_t>(state_.blue) << 16) | (a << 24);
}

GLGraphics::Rect GLGraphics::ChangedSinceLastFrame() const {
    const Rect all{0, 0, logical_w_, logical_h_};
    // Textures changed under the last frame, or part of this one went to GL already.
    if (frame_changed_ || executed_ != 0 || redraw_all_) return all;
    const Rect changed = ChangedArea({last_vertices_, last_indices_, last_commands_}, {vertices_, indices_, commands_},
                                     logical_w_, logical_h_);
    // Drawing straight into the window keeps nothing of the last frame to draw over.
    if (!offscreen_ && !changed.Empty()) return all;
    return changed;
}

void GLGraphics::WaitFramePeriod() {
    int hz = RefreshRate();
    if (hz <= 0) hz = 60;
    std::uint64_t period = 1000000000ull / static_cast<std::uint64_t>(hz);
    std::uint64_t now = NowNs();
    std::uint64_t due = last_present_ns_ + period;
    // When the driver really waited for the blank this is already past; when it did not, the
    // flip sleeps here so that a still screen costs no more than drawing it once per period.
    if (now < due && due - now <= period) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(due - now));
        last_present_ns_ = due;
    } else {
        last_present_ns_ = now;
    }
}

void GLGraphics::Flip(int sync) {
    if (!window_ || !context_) return;
    int interval = sync == 1 ? 1 : 0;
    if (interval != swap_interval_) {
        SDL_GL_SetSwapInterval(interval);
        swap_interval_ = interval;
    }
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w != drawable_w_ || h != drawable_h_) {
        drawable_w_ = w;
        drawable_h_ = h;
        exposed_ = true;
        redraw_all_ = true;
    }
    // A frame that repeats the last one exactly is already on screen: presenting it again
    // would only cost time (a lot of it with software rendering). Now and then it is presented
    // all the same, in case an uncovered window got no word of it; the off-screen frame still
    // holds it, so that costs the copy to the window, not the drawing. A frame that changed is
    // drawn again only where it changed, over the last one. What a clear of the whole screen
    // hides plays no part in any of that.
    // A scene kept under a fade would show the old pixels of textures that changed since.
    if (frame_changed_) scene_kept_ = false;
    DropCovered();
    scene_drawn_last_frame_ = {};
    const Rect changed = ChangedSinceLastFrame();
    if (changed.Empty() && !exposed_ && frames_unchanged_ < kMaxUnchangedFrames) {
        ++frames_unchanged_;
        batches_last_frame_ = 0;
        drawn_last_frame_ = {};
        // The screen rests with a box over a scene: the scene is got ready for when it goes.
        if (scene_below_ != 0 && offscreen_ && !scene_used_) DrawSceneAhead(scene_below_);
    } else {
        if (!changed.Empty() || !offscreen_) {
            const Rect area = offscreen_ && changed.w * changed.h < logical_w_ * logical_h_ ? changed : Rect{};
            if (!DrawOverKeptScene(area)) Execute(area);
            drawn_last_frame_ = area.Empty() ? Rect{0, 0, logical_w_, logical_h_} : area;
        } else {
            drawn_last_frame_ = {};
        }
        frames_unchanged_ = 0;
        exposed_ = false;
        redraw_all_ = false;
        if (offscreen_) {
            Rect r = Letterbox(w, h);
            glDisable(GL_SCISSOR_TEST);
            g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
            if (r.x > 0 || r.y > 0) {
                glClearColor(0, 0, 0, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            g_fbo.BindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
            g_fbo.BlitFramebuffer(0, 0, logical_w_, logical_h_, r.x, r.y, r.x + r.w, r.y + r.h, GL_COLOR_BUFFER_BIT,
                                  (r.w == logical_w_ && r.h == logical_h_) ? GL_NEAREST : GL_LINEAR);
            g_fbo.BindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        SDL_GL_SwapWindow(window_);
        batches_last_frame_ = batches_;
        ApplyFrameState();
    }
    batches_ = 0;
    std::swap(commands_, last_commands_);
    std::swap(vertices_, last_vertices_);
    std::swap(indices_, last_indices_);
    indices_.clear();
    commands_.clear();
    vertices_.clear();
    executed_ = 0;
    scene_below_ = 0;
    frame_changed_ = false;
    ++flips_;
    ReleaseDue();
    scene_used_last_frame_ = scene_used_;
    scene_used_ = false;
    if (sync != 0)
        WaitFramePeriod();
    else
        last_present_ns_ = NowNs();
}

void GLGraphics::Cls() {
    if (!context_) return;
    Command c;
    c.clear = true;
    c.clip = CurrentClip();
    c.clear_color = 0xFF000000u | (static_cast<std::uint32_t>(state_.cls_red) << 16) |
                    (static_cast<std::uint32_t>(state_.cls_green) << 8) | static_cast<std::uint32_t>(state_.cls_blue);
    commands_.push_back(c);
}

}  // namespace platform::sdl
