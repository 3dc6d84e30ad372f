#ifndef QV_BINDINGS_LUASQLITEMODULE_H
#define QV_BINDINGS_LUASQLITEMODULE_H

struct lua_State;

// The "lsqlite3" module: SQLite for scripts.
//
//   sqlite3.open(path [, flags]), sqlite3.open_memory(): a database, or nil, an error code and a message
//   sqlite3.version(), sqlite3.complete(sql); the result codes sqlite3.OK, ERROR, BUSY, ..., ROW, DONE and the open
//   flags OPEN_READONLY, OPEN_READWRITE, OPEN_CREATE
//   db:exec(sql [, callback [, data]]): runs every statement of sql and returns the result code; the callback is
//     called per row as callback(data, columnCount, values, names) and stops the run by returning a non-zero number
//     (the code is then sqlite3.ABORT); an error it raises stops the run and is raised again by exec
//   db:prepare(sql): the first statement of sql, or nil, an error code and a message
//   db:rows(sql), db:nrows(sql), db:urows(sql): iterators over the result rows as arrays, as tables keyed by column
//     name, or as multiple values; a failing statement raises its message
//   db:close(), db:isopen(), db:errcode(), db:errmsg() (also error_code, error_message), db:last_insert_rowid(),
//     db:changes(), db:total_changes(), db:busy_timeout(ms)
//   stmt:bind(n, value), stmt:bind_values(...), stmt:bind_names(table) (":name", "$name" and "@name" parameters are
//     looked up without their prefix, "?" parameters by position); each returns a result code
//   stmt:step() -> sqlite3.ROW, sqlite3.DONE or an error code; stmt:reset(), stmt:finalize(), stmt:isopen()
//   stmt:columns(), stmt:get_name(i), stmt:get_value(i) (column indices from 0), stmt:get_names(), stmt:get_values(),
//     stmt:get_named_values(), stmt:get_unames(), stmt:get_uvalues(), stmt:bind_parameter_count(),
//     stmt:bind_parameter_name(n), stmt:rows(), stmt:nrows(), stmt:urows(), stmt:last_insert_rowid()
//
// Integers and reals are Lua numbers, text and blobs strings, NULL nil. A closed database or a finalized statement
// raises a script error when used; a statement outliving the close of its database is finalized with it when
// collected, never used on a freed connection.
class LuaSqliteModule {
public:
    static int open(lua_State* L);
};

#endif
