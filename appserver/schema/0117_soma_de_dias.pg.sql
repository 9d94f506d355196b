-- PostgreSQL only: adddays(date, n), the date n days later (SQLite has it as a function of the
-- server), for deadlines counted from a date in the common dialect. One form only: a date
-- argument casts to timestamp, and two forms would make an untyped argument ambiguous.
CREATE OR REPLACE FUNCTION adddays(d timestamp, n integer) RETURNS timestamp LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT d + n * interval ''1 day''';
