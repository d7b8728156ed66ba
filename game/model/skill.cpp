/*
 * Reads and writes the skill table through one shared field list, which keeps the two directions
 * in step, and makes copies of single skills.
 */
#include "game/model/skill.h"

#include "framework/base/error_log.h"
#include "framework/base/text_helpers.h"
#include "game/model/record_io.h"

std::shared_ptr<TSkillMap> skillmap;

namespace {

// The order of these calls is the record's layout in the file. The experience gained is not part
// of it, so a loaded skill starts at 0.
template <typename Io, typename Skill>
void TransferSkill(Io& io, Skill& skill) {
    io.Text(skill.name);
    for (auto& line : skill.description) io.Text(line);
    io.Text(skill.icon_addy);
    io.Int(skill.experience_needed, Coded::SkillExperienceNeeded);
    io.Text(skill.skill_needed);
}

}  // namespace

std::shared_ptr<TSkill> CopySkill(const std::shared_ptr<TSkill>& skill) {
    if (!skill) return nullptr;
    auto copy = std::make_shared<TSkill>(*skill);
    copy->experience = 0;
    return copy;
}

void TSKL_FILE::LoadSklFile() {
    platform::StreamPtr stream = ReadFileOrDie(skl_addy);
    StreamReader reader(*stream);
    reader.Int(total_skills);
    // A new map is made rather than the old one emptied, so a holder of the old pointer keeps its
    // records.
    skillmap = std::make_shared<TSkillMap>();
    for (std::int32_t i = 0; i < total_skills; ++i) {
        auto skill = std::make_shared<TSkill>();
        TransferSkill(reader, *skill);
        skill->icon_addy = BareFileName(skill->icon_addy);
        (*skillmap)[skill->name] = skill;
        // Tested after the record is stored, so the one that ran past the end stays in the map.
        if (reader.PastEnd()) break;
    }
    stream->Close();
}

void TSKL_FILE::WriteSklStream(platform::Stream& stream) {
    StreamWriter writer(stream);
    writer.Int(total_skills);
    if (skillmap) {
        for (const auto& [name, skill] : *skillmap) {
            if (skill) TransferSkill(writer, static_cast<const TSkill&>(*skill));
        }
    }
}
