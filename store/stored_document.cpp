#include "store/stored_document.h"

#include <sqlite3.h>

#include <algorithm>

#include "frame/json_limits.h"
#include "store/document_split.h"
#include "store/sql_error.h"
#include "store/sqlite_connection.h"
#include "store/staged_texts.h"

namespace inkmeadow {

namespace {

constexpr const char* kIncomplete = "存储的工作区数据不完整：";
constexpr const char* kTooLarge = "存储的工作区数据过大：";

// The stored row and whether its document is kept in pieces.
constexpr const char* kSelectRow =
    "SELECT payload, parts, generation FROM workspace_state WHERE id = 1";
constexpr const char* kSelectParts = "SELECT parts FROM workspace_state WHERE id = 1";
constexpr const char* kSelectPiece = "SELECT text FROM workspace_pieces WHERE id = ?1";
// A row written before the document was kept in pieces holds it whole in
// `payload`; the save that replaces it frees it before writing the pieces.
constexpr const char* kFreeWholeDocument =
    "UPDATE workspace_state SET payload = '' WHERE id = 1 AND parts IS NULL";
constexpr const char* kSelectWholeDocument =
    "SELECT payload FROM workspace_state WHERE id = 1 AND parts IS NULL";
// The table of pieces, as the schema makes it: a library that lost it (a
// damaged file) must still take the document the author starts afresh with
// or restores.
constexpr const char* kCreatePiecesTable =
    "CREATE TABLE IF NOT EXISTS workspace_pieces (id INTEGER PRIMARY KEY, text TEXT NOT NULL)";
// A document stored whole names no piece: any piece row is left over.
constexpr const char* kDeleteEveryPiece = "DELETE FROM workspace_pieces";
constexpr const char* kWriteParts = "UPDATE workspace_state SET parts = ?1 WHERE id = 1";
constexpr const char* kWritePiece =
    "INSERT OR REPLACE INTO workspace_pieces (id, text) VALUES (?1, ?2)";
constexpr const char* kDeleteUnnamed =
    "DELETE FROM workspace_pieces WHERE id NOT IN "
    "(SELECT value FROM json_each(?1) WHERE type = 'integer')";
constexpr const char* kFirstMissing =
    "SELECT value FROM json_each(?1) WHERE type = 'integer' AND value NOT IN "
    "(SELECT id FROM workspace_pieces) LIMIT 1";
constexpr const char* kWriteRow =
    "INSERT INTO workspace_state (id, payload, parts, updated_at, generation, shelf) "
    "VALUES (1, '', ?1, ?2, 1, ?3) "
    "ON CONFLICT(id) DO UPDATE SET payload = '', parts = excluded.parts, "
    "updated_at = excluded.updated_at, generation = workspace_state.generation + 1, "
    "shelf = excluded.shelf "
    "RETURNING generation";

// A prepared statement of the connection's cache, reset when the scope ends so
// that no binding outlives the values it points at.
class Statement {
 public:
  Statement(SqliteConnection& connection, const char* sql) : db_(connection.handle()) {
    std::size_t tail = 0;
    statement_ = connection.prepare(sql, tail);
  }
  ~Statement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Binds without copying: `text` must outlive the statement's use.
  Statement& text(int index, std::string_view text) {
    check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
    return *this;
  }
  Statement& integer(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  // True while there is a row.
  bool step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) throw SqlBridgeError::from_database(db_, code);
    return false;
  }
  void run() {
    while (step()) {
    }
    reset();
  }
  void reset() { sqlite3_reset(statement_); }
  bool is_null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  std::string_view column_text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return {text == nullptr ? "" : text,
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
  }
  std::int64_t column_integer(int column) const { return sqlite3_column_int64(statement_, column); }

 private:
  void check(int code) {
    if (code != SQLITE_OK) throw SqlBridgeError::from_database(db_, code);
  }
  sqlite3* db_;
  sqlite3_stmt* statement_;
};

// A transaction that rolls back unless committed.
class Transaction {
 public:
  Transaction(SqliteConnection& connection, const char* begin) : connection_(connection) {
    connection_.execute_script(begin);
  }
  ~Transaction() {
    if (!committed_) sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit() {
    connection_.execute_script("COMMIT");
    committed_ = true;
  }

 private:
  SqliteConnection& connection_;
  bool committed_ = false;
};

// Refuses `what` of `size` bytes beyond `max_bytes`.
void check_size(const char* what, std::size_t size, std::size_t max_bytes) {
  if (size > max_bytes) {
    throw CommandError(kTooLarge + std::string(what) + " would take more than " +
                       std::to_string(max_bytes) + " bytes");
  }
}

// While it lives, a commit on the connection leaves the checkpoint that the
// write-ahead log's length would start to the caller: after a document of
// tens of megabytes it copies them all into the database file, with a sync,
// and would hold the save's answer up by as long as the write itself.
class CheckpointLeftToCaller {
 public:
  explicit CheckpointLeftToCaller(SqliteConnection& connection) : db_(connection.handle()) {
    Statement threshold(connection, "PRAGMA wal_autocheckpoint");
    threshold_ = threshold.step() ? static_cast<int>(threshold.column_integer(0)) : 0;
    sqlite3_wal_hook(db_, &CheckpointLeftToCaller::count_frames, this);
  }
  ~CheckpointLeftToCaller() {
    // Puts back the automatic checkpoint (a threshold of 0 keeps it off).
    sqlite3_wal_autocheckpoint(db_, threshold_);
  }
  CheckpointLeftToCaller(const CheckpointLeftToCaller&) = delete;
  CheckpointLeftToCaller& operator=(const CheckpointLeftToCaller&) = delete;

  bool due() const { return threshold_ > 0 && frames_ >= threshold_; }

 private:
  static int count_frames(void* self, sqlite3*, const char*, int frames) {
    static_cast<CheckpointLeftToCaller*>(self)->frames_ = frames;
    return SQLITE_OK;
  }
  sqlite3* db_;
  int threshold_ = 0;
  int frames_ = 0;
};

// While it lives, the connection's page cache has room for every page that a
// save of a whole long novel frees and writes (a 43 MB document of 1,500
// chapters takes about 45 MB of it): SQLite takes the memory only as pages are
// used, and gives it back when the cache is put back. With the connection's
// own 2 MB, the pages freed by a save that replaces every chapter, zeroed as
// the program's SQLite overwrites deleted content, went out to the write-ahead
// log before the new pieces were written into them and were read back: the
// transaction wrote its 43 MB twice and read them three times. A larger
// document still spills past the room, as it did before.
class RoomForTheSave {
 public:
  explicit RoomForTheSave(SqliteConnection& connection) : connection_(connection) {
    {
      Statement size(connection, "PRAGMA cache_size");
      if (size.step()) cache_size_ = size.column_integer(0);
    }
    connection.execute_script("PRAGMA cache_size = -65536");  // in KiB
  }
  ~RoomForTheSave() {
    const auto put_back = "PRAGMA cache_size = " + std::to_string(cache_size_);
    sqlite3_exec(connection_.handle(), put_back.c_str(), nullptr, nullptr, nullptr);
  }
  RoomForTheSave(const RoomForTheSave&) = delete;
  RoomForTheSave& operator=(const RoomForTheSave&) = delete;

 private:
  SqliteConnection& connection_;
  std::int64_t cache_size_ = -2000;  // SQLite's own
};

CommandError missing(const std::string& cause) {
  return CommandError(std::string(StagedTexts::kMissingText) + ": " + cause);
}

}  // namespace

StoredDocumentOutcome write_stored_document(SqliteConnection& connection,
                                            const StoredDocumentWrite& document) {
  const std::string parts = document.parts.dump();
  CheckpointLeftToCaller checkpoint(connection);
  RoomForTheSave room(connection);
  Transaction transaction(connection, "BEGIN IMMEDIATE");
  connection.execute_script(kCreatePiecesTable);
  if (document.basis) {
    Statement row(connection, kSelectRow);
    if (!row.step() || row.is_null(1) || row.column_integer(2) != *document.basis) {
      throw missing(kStoredDocumentChanged);
    }
  }
  // What the save replaces is freed first, so that the pieces are written
  // into the pages it held: the database's own copy of a freed page (zeroed,
  // as the program's SQLite overwrites deleted content) and the piece written
  // there then reach the write-ahead log as one page while the page cache
  // holds them (RoomForTheSave), where writing the pieces first would log the
  // pieces and then the zeroed pages of the old copy, and grow the file by the
  // document's size.
  Statement(connection, kFreeWholeDocument).run();
  Statement(connection, kDeleteUnnamed).text(1, parts).run();
  {
    Statement write(connection, kWritePiece);
    for (const auto& [number, text] : document.pieces) {
      write.integer(1, static_cast<std::int64_t>(number)).text(2, text).run();
    }
  }
  {
    Statement first_missing(connection, kFirstMissing);
    first_missing.text(1, parts);
    if (first_missing.step()) {
      throw missing("piece " + std::to_string(first_missing.column_integer(0)) +
                    " is neither given nor stored");
    }
  }
  std::int64_t generation = 0;
  {
    Statement row(connection, kWriteRow);
    row.text(1, parts).text(2, document.saved_at);
    if (document.shelf) row.text(3, *document.shelf);
    if (row.step()) generation = row.column_integer(0);
    row.run();
  }
  transaction.commit();
  return {generation, checkpoint.due()};
}

bool split_whole_stored_document(SqliteConnection& connection) {
  {
    Statement schema(connection, kHasPiecesSql);
    if (!schema.step() || schema.column_integer(0) == 0) return false;
  }
  RoomForTheSave room(connection);
  Transaction transaction(connection, "BEGIN IMMEDIATE");
  std::string text;
  {
    Statement row(connection, kSelectWholeDocument);
    if (!row.step()) return false;
    const auto payload = row.column_text(0);
    if (payload.size() > kMaxStoredDocumentBytes) return false;
    // A copy: the payload is freed below, before the pieces are written.
    text.assign(payload);
  }
  const auto split = split_document_text(text);
  if (!split || split->pieces.empty()) return false;
  const std::string parts = split->parts.dump();
  // Freed first, as a save frees what it replaces, with as much room in the
  // page cache (write_stored_document).
  Statement(connection, kFreeWholeDocument).run();
  Statement(connection, kDeleteEveryPiece).run();
  {
    Statement write(connection, kWritePiece);
    for (std::size_t index = 0; index < split->pieces.size(); ++index) {
      write.integer(1, static_cast<std::int64_t>(index + 1)).text(2, split->pieces[index]).run();
    }
  }
  Statement(connection, kWriteParts).text(1, parts).run();
  transaction.commit();
  return true;
}

void checkpoint_stored_document(SqliteConnection& connection) {
  sqlite3_wal_checkpoint_v2(connection.handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr,
                            nullptr);
}

// The read transaction of a reader: it ends with the reader.
class StoredDocumentReader::Transaction {
 public:
  explicit Transaction(SqliteConnection& connection) : db_(connection.handle()) {
    connection.execute_script("BEGIN");
  }
  ~Transaction() { sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr); }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

 private:
  sqlite3* db_;
};

StoredDocumentReader::StoredDocumentReader(SqliteConnection& connection, std::size_t max_bytes)
    : connection_(connection),
      max_bytes_(max_bytes),
      transaction_(std::make_unique<Transaction>(connection)) {
  try {
    // The whole `payload` is not read here: a document stored whole is sliced.
    Statement row(connection, kSelectParts);
    exists_ = row.step();
    if (!exists_) return;
    if (row.is_null(0)) {
      sqlite3* db = connection.handle();
      const int code = sqlite3_blob_open(db, "main", "workspace_state", "payload", 1, 0, &payload_);
      if (code != SQLITE_OK) throw SqlBridgeError::from_database(db, code);
      payload_bytes_ = sqlite3_blob_bytes(payload_);
      check_size("the document", static_cast<std::size_t>(payload_bytes_), max_bytes_);
      return;
    }
    check_size("the list of parts", row.column_text(0).size(), max_bytes_);
    try {
      parts_ = parse_json_limited(row.column_text(0), 2);
    } catch (const std::exception& error) {
      throw CommandError(kIncomplete + std::string(error.what()));
    }
    if (!StagedTexts::are_parts(parts_)) throw CommandError(kIncomplete + std::string("parts"));
    std::size_t texts = 0;
    for (const auto& part : parts_) {
      if (part.is_string()) texts += part.get_ref<const std::string&>().size();
    }
    check_size("the document", texts, max_bytes_);
    std::size_t tail = 0;
    piece_ = connection.prepare(kSelectPiece, tail);
  } catch (...) {
    if (payload_ != nullptr) sqlite3_blob_close(payload_);
    throw;
  }
}

StoredDocumentReader::~StoredDocumentReader() {
  if (payload_ != nullptr) sqlite3_blob_close(payload_);
  if (piece_ != nullptr) sqlite3_reset(piece_);
}

void StoredDocumentReader::count(std::size_t bytes) {
  handed_out_ += bytes;
  check_size("the document", handed_out_, max_bytes_);
}

std::string_view StoredDocumentReader::next() {
  if (!exists_) return {};
  if (payload_ != nullptr) return next_slice();
  while (next_part_ < parts_.size()) {
    const auto& part = parts_[next_part_++];
    if (part.is_string()) {
      const auto& text = part.get_ref<const std::string&>();
      if (text.empty()) continue;
      count(text.size());
      return text;
    }
    const auto piece = next_piece(part.get<std::uint64_t>());
    if (!piece.empty()) return piece;
  }
  return {};
}

std::string_view StoredDocumentReader::next_piece(std::uint64_t number) {
  sqlite3* db = connection_.handle();
  sqlite3_reset(piece_);
  const int bound = sqlite3_bind_int64(piece_, 1, static_cast<std::int64_t>(number));
  if (bound != SQLITE_OK) throw SqlBridgeError::from_database(db, bound);
  const int code = sqlite3_step(piece_);
  if (code == SQLITE_DONE) {
    throw CommandError(kIncomplete + std::string("piece ") + std::to_string(number) +
                       " is missing");
  }
  if (code != SQLITE_ROW) throw SqlBridgeError::from_database(db, code);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(piece_, 0));
  const std::string_view piece(text == nullptr ? "" : text,
                               static_cast<std::size_t>(sqlite3_column_bytes(piece_, 0)));
  count(piece.size());
  return piece;
}

std::string_view StoredDocumentReader::next_slice() {
  constexpr int kSliceBytes = 1 << 20;
  const int size = std::min(kSliceBytes, payload_bytes_ - payload_offset_);
  if (size <= 0) return {};
  slice_.resize(static_cast<std::size_t>(size));
  const int code = sqlite3_blob_read(payload_, slice_.data(), size, payload_offset_);
  if (code != SQLITE_OK) throw SqlBridgeError::from_database(connection_.handle(), code);
  payload_offset_ += size;
  count(slice_.size());
  return slice_;
}

std::optional<std::string> read_stored_document(SqliteConnection& connection,
                                                std::size_t max_bytes) {
  StoredDocumentReader reader(connection, max_bytes);
  if (!reader.exists()) return std::nullopt;
  std::string text;
  for (auto part = reader.next(); !part.empty(); part = reader.next()) text += part;
  return text;
}

}  // namespace inkmeadow
