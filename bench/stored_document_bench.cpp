// The store's part of a save that writes the whole document of a 1,500-chapter
// novel, as after a restore whose every chapter differs: one transaction that
// deletes the 1,500 stored chapter pieces and writes 1,500 new ones under new
// numbers (write_stored_document, on a real SQLite file in write-ahead-log
// mode), beside its floor, the same bytes written to a file with fsync.
//
// The settings of SQLite that the transaction could run with are compared on
// one database, a save each in turn, round after round (the machine is
// shared: the order turns each round, and each figure is the median of the
// rounds). Besides the time, the bytes read and written by the process during
// the save (/proc/self/io), which no load changes. Every save is followed, as
// in the program, by a checkpoint of its log (not timed).
//
// Usage: stored_document_bench [ROUNDS] (8 by default).
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/large_document.h"
#include "store/connection_pool.h"
#include "store/document_split.h"
#include "store/migration.h"
#include "store/schema_migrations.h"
#include "store/sqlite_connection.h"
#include "store/stored_document.h"

namespace inkmeadow {
namespace {

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What the process has read and written through system calls.
struct InputOutput {
  double read_mb = 0;
  double written_mb = 0;
};

InputOutput input_output() {
  std::ifstream file("/proc/self/io");
  std::map<std::string, double> fields;
  std::string name;
  double value = 0;
  while (file >> name >> value) fields[name] = value;
  return {fields["rchar:"] / 1e6, fields["wchar:"] / 1e6};
}

// The process's resident memory.
double resident_mb() {
  std::ifstream file("/proc/self/statm");
  double size = 0;
  double resident = 0;
  file >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::string load_average() {
  double loads[3] = {};
  if (getloadavg(loads, 3) != 3) return "unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f %.1f", loads[0], loads[1], loads[2]);
  return text;
}

// A document's pieces under numbers from `first` on, with its parts.
struct Save {
  Json parts;
  std::vector<DocumentPiece> pieces;
  std::size_t bytes = 0;
};

Save numbered(const DocumentSplit& split, std::uint64_t first) {
  Save save;
  for (const auto& part : split.parts) {
    save.parts.push_back(part.is_string() ? part : Json(part.get<std::uint64_t>() - 1 + first));
  }
  for (std::size_t index = 0; index < split.pieces.size(); ++index) {
    save.pieces.emplace_back(first + index, std::string(split.pieces[index]));
    save.bytes += split.pieces[index].size();
  }
  return save;
}

// A migrated database in a folder of its own, removed with the object.
class Database {
 public:
  Database() : folder_(std::filesystem::temp_directory_path() / "inkmeadow-save-bench") {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    file_ = (folder_ / "inkmeadow.db").string();
    SqliteConnection::create_file(file_);
    pool_ = ConnectionPool::open(file_);
    migrate_database(*pool_, resolve_migrations(schema_migrations()));
  }
  ~Database() {
    pool_->close();
    std::filesystem::remove_all(folder_);
  }

  ConnectionPool& pool() { return *pool_; }
  std::filesystem::path folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string file_;
  std::shared_ptr<ConnectionPool> pool_;
};

// A way to run the save's transaction: statements run on the connection
// before it, and those that put the connection back after it.
struct Variant {
  const char* name;
  const char* before;
  const char* after;
};

// The save sets its own page cache (64 MB) for the transaction: a cache_size
// set around it makes no difference.
const Variant kVariants[] = {
    {"as built", "", ""},
    {"secure_delete FAST", "PRAGMA secure_delete = FAST", "PRAGMA secure_delete = ON"},
    {"cache_spill OFF", "PRAGMA cache_spill = OFF", "PRAGMA cache_spill = ON"},
};
constexpr std::size_t kVariantCount = sizeof kVariants / sizeof kVariants[0];

struct Measure {
  double ms = 0;
  InputOutput io;
  // The most memory SQLite held during the save.
  double memory_mb = 0;
  // What the process kept resident after it, its connection put back.
  double resident_mb = 0;
};

// SQLite's memory in use now; `reset` starts its high-water mark again.
double sqlite_memory_mb(bool reset) {
  sqlite3_int64 current = 0;
  sqlite3_int64 highest = 0;
  sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &current, &highest, reset ? 1 : 0);
  return static_cast<double>(reset ? current : highest) / 1e6;
}

Measure save(SqliteConnection& connection, const Variant& variant, const Save& document) {
  const double resident = resident_mb();
  connection.execute_script(variant.before);
  const std::optional<std::int64_t> basis;
  const std::optional<std::string> shelf;
  const auto io = input_output();
  const double memory = sqlite_memory_mb(true);
  const auto start = Clock::now();
  write_stored_document(connection, {document.parts, document.pieces, basis, "t", shelf});
  Measure measure{milliseconds_since(start),
                  {input_output().read_mb - io.read_mb, input_output().written_mb - io.written_mb},
                  sqlite_memory_mb(false) - memory};
  connection.execute_script(variant.after);
  checkpoint_stored_document(connection);
  measure.resident_mb = resident_mb() - resident;
  return measure;
}

// The floor: `bytes` written to a new file and synced.
double write_and_sync(const std::filesystem::path& file, std::size_t bytes) {
  const std::string block(std::size_t{1} << 20, 'x');
  const auto start = Clock::now();
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::runtime_error("cannot create " + file.string());
  for (std::size_t left = bytes; left > 0;) {
    const std::size_t size = std::min(left, block.size());
    if (::write(descriptor, block.data(), size) != static_cast<ssize_t>(size)) {
      throw std::runtime_error("cannot write " + file.string());
    }
    left -= size;
  }
  ::fsync(descriptor);
  ::close(descriptor);
  const double ms = milliseconds_since(start);
  std::filesystem::remove(file);
  return ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace
}  // namespace inkmeadow

int main(int argc, char** argv) {
  using namespace inkmeadow;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
  // Two documents that differ in every chapter, saved in turn.
  const std::string texts[2] = {bench::large_document(0), bench::large_document(1)};
  const std::optional<DocumentSplit> splits[2] = {split_document_text(texts[0]),
                                                  split_document_text(texts[1])};
  if (!splits[0] || !splits[1]) throw std::runtime_error("not split");

  Database database;
  auto connection = database.pool().acquire();
  std::uint64_t next_number = 1;
  std::size_t turn = 0;
  const auto next_save = [&] {
    auto document = numbered(*splits[turn++ % 2], next_number);
    next_number += document.pieces.size();
    return document;
  };
  const auto first = next_save();
  std::printf("document: %zu pieces, %.1f MB; load average %s\n", first.pieces.size(),
              static_cast<double>(first.bytes) / 1e6, load_average().c_str());
  // The stored document the rounds replace, and a save of each way to warm up.
  save(*connection, kVariants[0], first);
  for (const auto& variant : kVariants) save(*connection, variant, next_save());

  std::vector<Measure> measures[kVariantCount];
  std::vector<double> floors;
  for (int round = 0; round < rounds; ++round) {
    std::printf("round %d, load average %s:", round + 1, load_average().c_str());
    for (std::size_t step = 0; step < kVariantCount; ++step) {
      const std::size_t index = (step + static_cast<std::size_t>(round)) % kVariantCount;
      measures[index].push_back(save(*connection, kVariants[index], next_save()));
      std::printf(" %s %.0f ms;", kVariants[index].name, measures[index].back().ms);
    }
    floors.push_back(write_and_sync(database.folder() / "floor", first.bytes));
    std::printf(" fsync %.0f ms\n", floors.back());
  }

  std::printf("\nmedians of %d rounds (load average now %s); fsync of the same bytes %.0f ms\n",
              rounds, load_average().c_str(), median(floors));
  for (std::size_t index = 0; index < kVariantCount; ++index) {
    std::vector<double> ms, read, written, memory, resident;
    int faster = 0;
    for (std::size_t round = 0; round < measures[index].size(); ++round) {
      const auto& measure = measures[index][round];
      ms.push_back(measure.ms);
      read.push_back(measure.io.read_mb);
      written.push_back(measure.io.written_mb);
      memory.push_back(measure.memory_mb);
      resident.push_back(measure.resident_mb);
      if (measure.ms < measures[0][round].ms) ++faster;
    }
    std::printf(
        "%-38s %6.0f ms (%.0f-%.0f), read %5.1f MB, written %5.1f MB, SQLite's memory +%.1f MB, "
        "resident after %+.1f MB",
        kVariants[index].name, median(ms), *std::min_element(ms.begin(), ms.end()),
        *std::max_element(ms.begin(), ms.end()), median(read), median(written), median(memory),
        median(resident));
    if (index > 0) std::printf(", faster than as built in %d of %d rounds", faster, rounds);
    std::printf("\n");
  }
  return 0;
}
