-- A CEP falls in one sector at most: a range that shares any CEP with a stored one is refused.
CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_FAIXA_INCLUI BEFORE INSERT ON SETORCEP
WHEN NEW.CepInicial > NEW.CepFinal
  OR EXISTS (SELECT 1 FROM SETORCEP S WHERE S.CepInicial <= NEW.CepFinal AND S.CepFinal >= NEW.CepInicial)
BEGIN
    SELECT RAISE(ABORT, 'Esta Faixa de Cep já existe no cadastro!');
END;

CREATE TRIGGER IF NOT EXISTS TR_SETORCEP_FAIXA_ALTERA BEFORE UPDATE OF CepInicial, CepFinal ON SETORCEP
WHEN NEW.CepInicial > NEW.CepFinal
  OR EXISTS (SELECT 1 FROM SETORCEP S WHERE S.CepInicial <= NEW.CepFinal AND S.CepFinal >= NEW.CepInicial AND S.rowid <> OLD.rowid)
BEGIN
    SELECT RAISE(ABORT, 'Esta Faixa de Cep já existe no cadastro!');
END;
