-- Ranges of one kind of sector may not share a postal code; ranges of different kinds may (the
-- Geomapas one-code ranges lie inside neighbourhood ranges): zoning tries the kinds apart. A
-- range stored by its sector's key carries the sector's natural key; one stored by the natural
-- key alone gets the sector's key. A range whose sector is not stored counts as of no kind.
CREATE OR REPLACE FUNCTION cv_setorcep_faixa() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    tipo VARCHAR;
BEGIN
    IF NEW.ChaveDoSetor IS NULL THEN
        SELECT T.ChaveDoSetor INTO NEW.ChaveDoSetor FROM SETOR T
         WHERE T.TipoDeSetor = NEW.TipoDeSetor AND T.CodigoDaCidade = NEW.CodigoDaCidade AND T.CodigoDoSetor = NEW.CodigoDoSetor;
    ELSE
        SELECT T.TipoDeSetor, T.CodigoDaCidade, T.CodigoDoSetor INTO NEW.TipoDeSetor, NEW.CodigoDaCidade, NEW.CodigoDoSetor
          FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor;
    END IF;
    IF NEW.CepInicial > NEW.CepFinal THEN
        RAISE EXCEPTION 'Esta Faixa de Cep já existe no cadastro!';
    END IF;
    tipo := NEW.TipoDeSetor;
    -- the ranges of a kind never overlap: only one starting inside the new range or the last one
    -- starting before it can meet it, two seeks on the kind and the first code
    IF EXISTS (SELECT 1 FROM SETORCEP S
               WHERE S.TipoDeSetor IS NOT DISTINCT FROM tipo AND (tipo IS NULL OR S.TipoDeSetor = tipo)
                 AND S.CepInicial >= NEW.CepInicial AND S.CepInicial <= NEW.CepFinal
                 AND (TG_OP = 'INSERT' OR NOT (S.ChaveDoSetor = OLD.ChaveDoSetor AND S.CepInicial = OLD.CepInicial)))
       OR (SELECT S.CepFinal FROM SETORCEP S
           WHERE S.TipoDeSetor IS NOT DISTINCT FROM tipo AND (tipo IS NULL OR S.TipoDeSetor = tipo)
             AND S.CepInicial < NEW.CepInicial
             AND (TG_OP = 'INSERT' OR NOT (S.ChaveDoSetor = OLD.ChaveDoSetor AND S.CepInicial = OLD.CepInicial))
           ORDER BY S.CepInicial DESC LIMIT 1) >= NEW.CepInicial THEN
        RAISE EXCEPTION 'Esta Faixa de Cep já existe no cadastro!';
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS TR_SETORCEP_FAIXA ON SETORCEP;
CREATE TRIGGER TR_SETORCEP_FAIXA BEFORE INSERT OR UPDATE ON SETORCEP FOR EACH ROW EXECUTE FUNCTION cv_setorcep_faixa();

CREATE OR REPLACE FUNCTION cv_setor_natural() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    UPDATE SETORCEP SET TipoDeSetor = NEW.TipoDeSetor, CodigoDaCidade = NEW.CodigoDaCidade, CodigoDoSetor = NEW.CodigoDoSetor
     WHERE ChaveDoSetor = NEW.ChaveDoSetor;
    RETURN NEW;
END
$$;
DROP TRIGGER IF EXISTS TR_SETOR_NATURAL ON SETOR;
CREATE TRIGGER TR_SETOR_NATURAL AFTER UPDATE OF TipoDeSetor, CodigoDaCidade, CodigoDoSetor ON SETOR
    FOR EACH ROW EXECUTE FUNCTION cv_setor_natural();

UPDATE SETORCEP SET TipoDeSetor = T.TipoDeSetor, CodigoDaCidade = T.CodigoDaCidade, CodigoDoSetor = T.CodigoDoSetor
  FROM SETOR T WHERE T.ChaveDoSetor = SETORCEP.ChaveDoSetor;
