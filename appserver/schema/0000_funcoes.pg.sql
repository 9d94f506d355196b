-- PostgreSQL only: the text comparison of the old server and the shared date functions.
--
-- Text columns use the collation "ci": ICU at secondary strength (case-insensitive, accents
-- significant) with blanks as ignorable characters, so trailing blanks do not count in =, <>,
-- ORDER BY, GROUP BY, DISTINCT and joins. PostgreSQL 15 refuses LIKE on a nondeterministic
-- collation, so the server turns "a LIKE b" into "a ~* cv_like_regex(b, '')" under a
-- deterministic ICU collation: case-insensitive, with the old server's % _ [..] patterns.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'ci') THEN
        CREATE COLLATION ci (provider = icu, locale = 'und-u-ka-shifted-ks-level2-kv-space', deterministic = false);
    END IF;
END
$$;

CREATE OR REPLACE FUNCTION cv_like_regex(pattern text, esc text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    r text := '^';
    i int := 1;
    n int := length(pattern);
    c text;
    e text := NULLIF(esc, '');
    j int;
    cls text;
BEGIN
    IF pattern IS NULL THEN
        RETURN NULL;
    END IF;
    WHILE i <= n LOOP
        c := substr(pattern, i, 1);
        IF e IS NOT NULL AND c = e AND i < n THEN
            i := i + 1;
            r := r || regexp_replace(substr(pattern, i, 1), '([\\.^$|?*+()\[\]{}])', '\\\1', 'g');
        ELSIF c = '%' THEN
            r := r || '.*';
        ELSIF c = '_' THEN
            r := r || '.';
        ELSIF c = '[' AND strpos(substr(pattern, i + 2), ']') > 0 THEN
            j := i + 1 + strpos(substr(pattern, i + 2), ']');
            cls := substr(pattern, i + 1, j - i - 1);
            r := r || '[' || replace(cls, '\', '\\') || ']';
            i := j;
        ELSE
            r := r || regexp_replace(c, '([\\.^$|?*+()\[\]{}])', '\\\1', 'g');
        END IF;
        i := i + 1;
    END LOOP;
    -- trailing blanks of the value do not count
    RETURN r || ' *$';
END
$$;

CREATE OR REPLACE FUNCTION year(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(year FROM d)::integer';
CREATE OR REPLACE FUNCTION month(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(month FROM d)::integer';
CREATE OR REPLACE FUNCTION day(d timestamp) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(day FROM d)::integer';
CREATE OR REPLACE FUNCTION year(d date) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(year FROM d)::integer';
CREATE OR REPLACE FUNCTION month(d date) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(month FROM d)::integer';
CREATE OR REPLACE FUNCTION day(d date) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT extract(day FROM d)::integer';
-- whole days from a to b, times ignored
CREATE OR REPLACE FUNCTION datediff(a timestamp, b timestamp) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT (b::date - a::date)';
CREATE OR REPLACE FUNCTION datediff(a date, b date) RETURNS integer LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS 'SELECT (b - a)';
