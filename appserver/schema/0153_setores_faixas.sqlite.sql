-- Ranges of one kind of sector may not share a postal code; ranges of different kinds may (the
-- Geomapas one-code ranges lie inside neighbourhood ranges): zoning tries the kinds apart. A range
-- whose sector is not stored counts as of no kind. Since the ranges of a kind never overlap, a new
-- range can only meet one starting inside it or the last one starting before it: two seeks on
-- the range's kind and first code, not a scan of every range.
DROP TRIGGER IF EXISTS TR_SETORCEP_FAIXA_INCLUI;
DROP TRIGGER IF EXISTS TR_SETORCEP_FAIXA_ALTERA;

CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_FAIXA_INCLUI BEFORE INSERT ON SETORCEP
WHEN NEW.CepInicial > NEW.CepFinal
  OR EXISTS (SELECT 1 FROM SETORCEP S
             WHERE S.TipoDeSetor IS (SELECT N.TipoDeSetor FROM SETOR N WHERE N.ChaveDoSetor = NEW.ChaveDoSetor)
               AND S.CepInicial >= NEW.CepInicial AND S.CepInicial <= NEW.CepFinal)
  OR (SELECT S.CepFinal FROM SETORCEP S
      WHERE S.TipoDeSetor IS (SELECT N.TipoDeSetor FROM SETOR N WHERE N.ChaveDoSetor = NEW.ChaveDoSetor)
        AND S.CepInicial < NEW.CepInicial ORDER BY S.TipoDeSetor DESC, S.CepInicial DESC LIMIT 1) >= NEW.CepInicial
BEGIN
    SELECT RAISE(ABORT, 'Esta Faixa de Cep já existe no cadastro!');
END;

CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_FAIXA_ALTERA BEFORE UPDATE OF CepInicial, CepFinal, ChaveDoSetor ON SETORCEP
WHEN NEW.CepInicial > NEW.CepFinal
  OR EXISTS (SELECT 1 FROM SETORCEP S
             WHERE S.TipoDeSetor IS (SELECT N.TipoDeSetor FROM SETOR N WHERE N.ChaveDoSetor = NEW.ChaveDoSetor)
               AND S.CepInicial >= NEW.CepInicial AND S.CepInicial <= NEW.CepFinal AND S.rowid <> OLD.rowid)
  OR (SELECT S.CepFinal FROM SETORCEP S
      WHERE S.TipoDeSetor IS (SELECT N.TipoDeSetor FROM SETOR N WHERE N.ChaveDoSetor = NEW.ChaveDoSetor)
        AND S.CepInicial < NEW.CepInicial AND S.rowid <> OLD.rowid ORDER BY S.TipoDeSetor DESC, S.CepInicial DESC LIMIT 1) >= NEW.CepInicial
BEGIN
    SELECT RAISE(ABORT, 'Esta Faixa de Cep já existe no cadastro!');
END;

-- A range stored by its sector's key carries the sector's natural key, whoever wrote it.
CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_NATURAL_INCLUI AFTER INSERT ON SETORCEP
BEGIN
    UPDATE SETORCEP SET TipoDeSetor = (SELECT T.TipoDeSetor FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor),
                        CodigoDaCidade = (SELECT T.CodigoDaCidade FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor),
                        CodigoDoSetor = (SELECT T.CodigoDoSetor FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor)
    WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_NATURAL_ALTERA AFTER UPDATE OF ChaveDoSetor ON SETORCEP
BEGIN
    UPDATE SETORCEP SET TipoDeSetor = (SELECT T.TipoDeSetor FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor),
                        CodigoDaCidade = (SELECT T.CodigoDaCidade FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor),
                        CodigoDoSetor = (SELECT T.CodigoDoSetor FROM SETOR T WHERE T.ChaveDoSetor = NEW.ChaveDoSetor)
    WHERE rowid = NEW.rowid;
END;
-- and follows it when the sector's natural key changes
CREATE TRIGGER IF NOT EXISTS TR_SETOR_NATURAL_ALTERA AFTER UPDATE OF TipoDeSetor, CodigoDaCidade, CodigoDoSetor ON SETOR
BEGIN
    UPDATE SETORCEP SET TipoDeSetor = NEW.TipoDeSetor, CodigoDaCidade = NEW.CodigoDaCidade, CodigoDoSetor = NEW.CodigoDoSetor
    WHERE ChaveDoSetor = NEW.ChaveDoSetor;
END;

UPDATE SETORCEP SET TipoDeSetor = (SELECT T.TipoDeSetor FROM SETOR T WHERE T.ChaveDoSetor = SETORCEP.ChaveDoSetor),
                    CodigoDaCidade = (SELECT T.CodigoDaCidade FROM SETOR T WHERE T.ChaveDoSetor = SETORCEP.ChaveDoSetor),
                    CodigoDoSetor = (SELECT T.CodigoDoSetor FROM SETOR T WHERE T.ChaveDoSetor = SETORCEP.ChaveDoSetor);
