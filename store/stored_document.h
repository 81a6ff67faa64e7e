// The workspace document as the database keeps it. Row 1 of `workspace_state`
// lists the document's parts in `parts`, a JSON array in which a number names
// a row of `workspace_pieces` and a text stands for itself; the parts joined
// are the document's JSON text, and `payload` is empty. A row whose `parts`
// is NULL was written before the document was kept in pieces: its `payload`
// is the whole document.
//
// A save deletes the pieces the new parts no longer name (and a document
// stored whole), writes the pieces that changed into the room that freed and
// stores the parts, in one transaction: a crash leaves the document before or
// after the save, never between. The same statement stores
// the library's shelf in `shelf`: what the library shows of each novel (a
// small text the page reads at start-up before the document), or NULL.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/command.h"
#include "store/staged_texts.h"

struct sqlite3_blob;
struct sqlite3_stmt;

namespace inkmeadow {

class SqliteConnection;

struct StoredDocumentWrite {
  // The document's parts (StagedTexts::are_parts).
  const Json& parts;
  // Pieces to write; a stored piece of the same number is replaced.
  const std::vector<DocumentPiece>& pieces;
  // The generation of the stored document whose pieces the parts may name
  // without giving them again; nullopt when every numbered part is given.
  const std::optional<std::int64_t>& basis;
  const std::string& saved_at;
  // The library's shelf of this document (what the library shows of each
  // novel, as the page writes it), or nullopt for none.
  const std::optional<std::string>& shelf;
};

// What a check of a database (a snapshot's, the settings page's in
// store/integrity.ts) finds damaged in the stored document, asked in this
// order, each only when the one before found nothing: SQLite's own check
// passes a row whose text was changed.
//
// Whether the table of pieces exists.
inline constexpr const char* kHasPiecesTableSql =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'workspace_pieces'";
// 1 when row 1's parts are not a JSON list of texts and piece numbers (that
// the page and StoredDocumentReader could read), else 0.
inline constexpr const char* kCountUnreadablePartsSql =
    "SELECT count(*) FROM workspace_state WHERE id = 1 AND parts IS NOT NULL AND "
    "CASE WHEN typeof(parts) = 'text' AND json_valid(parts) AND json_type(parts) = 'array' "
    "THEN EXISTS (SELECT 1 FROM json_each(parts) WHERE type NOT IN ('integer', 'text') "
    "OR (type = 'integer' AND NOT value BETWEEN 0 AND 9007199254740991)) ELSE 1 END";
// Counts the numbered parts of the stored document that name no stored piece
// (0 for a sound document, or one stored whole). Needs the pieces' schema.
inline constexpr const char* kCountMissingPiecesSql =
    "SELECT count(*) FROM workspace_state s, json_each(s.parts) j WHERE s.id = 1 AND "
    "j.type = 'integer' AND j.value NOT IN (SELECT id FROM workspace_pieces)";
// Whether a database has the pieces' schema (a snapshot may be older).
inline constexpr const char* kHasPiecesSql =
    "SELECT count(*) FROM pragma_table_info('workspace_state') WHERE name = 'parts'";

// The cause given after StagedTexts::kMissingText when the stored document is
// no longer the generation a save named as its basis: every piece number of
// the page may name another text now.
inline constexpr const char* kStoredDocumentChanged =
    "another save stored a document since this page read it";

struct StoredDocumentOutcome {
  std::int64_t generation = 0;
  // The write-ahead log has grown past the connection's checkpoint threshold:
  // the commit left copying it into the database file to
  // checkpoint_stored_document, which the caller runs after answering.
  bool checkpoint_due = false;
};

// Stores the document in one transaction and answers its generation. Throws
// CommandError beginning with StagedTexts::kMissingText when the stored
// document is no longer `basis` (kStoredDocumentChanged) or a numbered part
// is neither given nor stored (nothing is written then), and SqlBridgeError
// for a database error. The commit is durable when this returns (the log is
// synced); it does not wait for a checkpoint of a large document's log.
StoredDocumentOutcome write_stored_document(SqliteConnection& connection,
                                            const StoredDocumentWrite& document);

// Copies what the write-ahead log holds into the database file, as far as no
// reader needs it (a passive checkpoint): never waits for a lock, and a
// failure only leaves the log longer, so none is reported.
void checkpoint_stored_document(SqliteConnection& connection);

// The most a stored document may take joined: as much as a backup file of it
// may hold (backup/regular_file.h). Its parts may name one piece many times,
// so a small database can stand for a far larger text.
inline constexpr std::size_t kMaxStoredDocumentBytes = std::size_t{512} * 1024 * 1024;

// The stored document's JSON text a part at a time, in one read transaction
// that lasts as long as the reader: the text is never held whole, so that a
// backup of a large document streams it to its file. A document stored whole
// is read in slices of its `payload`; one in pieces piece by piece.
//
// Throws CommandError "存储的工作区数据不完整：" + the cause when its parts are
// unreadable or name a piece that is not stored, CommandError
// "存储的工作区数据过大：" + the cause when the text would be longer than
// `max_bytes` (found before the part that would pass the bound is handed
// out), and SqlBridgeError for a database error.
class StoredDocumentReader {
 public:
  explicit StoredDocumentReader(SqliteConnection& connection,
                                std::size_t max_bytes = kMaxStoredDocumentBytes);
  ~StoredDocumentReader();
  StoredDocumentReader(const StoredDocumentReader&) = delete;
  StoredDocumentReader& operator=(const StoredDocumentReader&) = delete;

  // False when there is no row 1: nothing to read.
  bool exists() const { return exists_; }

  // The next part of the text, valid until the next call; empty at the end.
  std::string_view next();

 private:
  std::string_view next_piece(std::uint64_t number);
  std::string_view next_slice();
  void count(std::size_t bytes);

  class Transaction;
  SqliteConnection& connection_;
  const std::size_t max_bytes_;
  std::unique_ptr<Transaction> transaction_;
  bool exists_ = false;
  std::size_t handed_out_ = 0;
  // A document in pieces: its parts and the next one to hand out.
  Json parts_;
  std::size_t next_part_ = 0;
  sqlite3_stmt* piece_ = nullptr;
  // A document stored whole: its `payload`, read a slice at a time.
  sqlite3_blob* payload_ = nullptr;
  int payload_bytes_ = 0;
  int payload_offset_ = 0;
  std::string slice_;
};

// Splits a document stored whole by an earlier version into the pieces the
// page's save would make of it (store/document_split.h), in one transaction:
// the same text, the same `updated_at` and generation, so that what has read
// or mirrored it still stands. Answers whether it did; a text that is not one
// JSON object is left whole. Throws SqlBridgeError for a database error, after
// which the document is as it was.
bool split_whole_stored_document(SqliteConnection& connection);

// The stored document's JSON text joined (StoredDocumentReader); nullopt when
// there is no row 1.
std::optional<std::string> read_stored_document(SqliteConnection& connection,
                                                std::size_t max_bytes = kMaxStoredDocumentBytes);

}  // namespace inkmeadow
