#pragma once
// A list of sprites that know the list they belong to (`Owner` is the member's pointer back to
// it). A member leaves by itself (Leave, from its Kill), the list's walks over the members
// tolerate that, and a list that goes clears its members' pointers to it.
#include <list>
#include <memory>
#include <vector>

class TGameImage;

template <class Member, class List, List* Member::*Owner>
class TOwnedList {
public:
    TOwnedList() = default;
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;
    virtual ~TOwnedList() {
        for (auto& member : Items) {
            if (member) (*member).*Owner = nullptr;
        }
    }

    std::list<std::shared_ptr<Member>> Items;

    // A new member at (x, y), last in the list.
    virtual std::shared_ptr<Member> AddNew(int x, int y, const std::shared_ptr<TGameImage>& image) {
        auto member = Member::Create(image, static_cast<float>(x), static_cast<float>(y));
        (*member).*Owner = static_cast<List*>(this);
        Items.push_back(member);
        return member;
    }
    virtual int Draw() {
        for (auto& member : Items) member->Draw();
        return 0;
    }

    void Remove(Member* member) {
        Items.remove_if([member](const std::shared_ptr<Member>& item) { return item.get() == member; });
    }

    // Takes the member out of its list, if it is in one; its pointer is cleared first, so a
    // second call does nothing.
    static void Leave(Member& member) {
        if (List* list = member.*Owner) {
            member.*Owner = nullptr;
            list->Remove(&member);
        }
    }

protected:
    // The members as they are now, for walks during which members leave.
    std::vector<std::shared_ptr<Member>> Members() const { return {Items.begin(), Items.end()}; }
};
