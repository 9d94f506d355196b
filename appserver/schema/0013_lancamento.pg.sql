-- The accent removal the SQLite back end registers under the same name, with the same table:
-- "semacento(a) like semacento(b)" compares regardless of case and accents on both engines.
CREATE OR REPLACE FUNCTION semacento(t text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$SELECT translate(t, 'áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇ',
                             'aeiouaeiouaeiouaeiouaoncAEIOUAEIOUAEIOUAEIOUAONC')$$;
GRANT EXECUTE ON FUNCTION semacento(text) TO PUBLIC;
