/*
 * Checks the application's integrity block in a parsed update manifest and returns its file name,
 * normalised SHA-256 and size. The checks run in a fixed order: the block exists, then the file
 * name is a bare, safe installer name equal to the one derived from the offered version, then the
 * digest parses, then the size is a non-negative integer in range. The first check that fails
 * throws its CommandError, so a manifest with several faults reports only the earliest.
 */
#include "update/official_manifest.h"

#include "update/installer_name.h"
#include "update/manifest_json.h"
#include "update/sha256.h"

namespace inkmeadow::update {

OfficialInstallerIntegrity verify_official_manifest(const Json& manifest,
                                                    std::string_view offered_version) {
  const Json* block = nullptr;
  if (manifest.is_object()) {
    const auto found = manifest.find("inkmeadow");
    // The block is set only when the key holds an object, so null, an array or a string under
    // "inkmeadow" ends in the same error as a missing key.
    if (found != manifest.end() && found->is_object()) block = &*found;
  }
  if (block == nullptr) throw CommandError("官方更新清单缺少 inkmeadow 完整性元数据");

  const auto filename = block->find("filename");
  if (filename == block->end() || !filename->is_string()) {
    throw CommandError("官方更新清单缺少 filename");
  }
  const auto& name = filename->get_ref<const std::string&>();
  const auto component = final_path_component(name);
  if (!component) throw CommandError("官方更新安装包文件名无效");
  // A name must equal its own final path component, so "a/b.exe" is refused here. Names such as ""
  // or ".." yield no component and fail one step earlier.
  if (*component != name || has_control_character(name) || !has_installer_extension(name)) {
    throw CommandError("官方更新安装包文件名不安全");
  }
  const auto expected_name = official_installer_name(offered_version);
  // The comparison is exact and case-sensitive: "…-setup.EXE" passes the extension test above but
  // fails here.
  if (name != expected_name) {
    throw CommandError("官方更新安装包与清单版本不一致：expected=" +
                       manifest_excerpt(expected_name) + " actual=" + manifest_excerpt(name));
  }

  const auto sha = block->find("sha256");
  if (sha == block->end() || !sha->is_string()) throw CommandError("官方更新清单缺少 SHA256");
  // parse_sha256 throws its own error for a bad digest; a valid one comes back trimmed and in
  // upper case.
  auto sha256 = parse_sha256(sha->get_ref<const std::string&>());

  // A JSON integer without fraction or exponent; the reader keeps those apart
  // from floating-point numbers.
  const auto size = block->find("size");
  // get<std::int64_t> is reached only after is_number_integer holds, so floats ("12.5", "1e3"),
  // strings and negative values all fall to the error below.
  const bool is_count =
      size != block->end() &&
      (size->is_number_unsigned() || (size->is_number_integer() && size->get<std::int64_t>() >= 0));
  if (!is_count) throw CommandError("官方更新清单缺少文件大小");
  const auto bytes = size->get<std::uint64_t>();
  // Both ends are inclusive: 0 and 536870913 are refused, 1 and 536870912 pass.
  if (bytes < 1 || bytes > kMaxInstallerBytes) {
    throw CommandError("官方更新安装包文件大小超出允许范围");
  }
  return {name, std::move(sha256), bytes};
}

}  // namespace inkmeadow::update
