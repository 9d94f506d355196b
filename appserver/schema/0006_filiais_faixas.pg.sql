-- A CEP falls in one sector at most: a range that shares any CEP with a stored one is refused.
CREATE OR REPLACE FUNCTION cv_setorcep_faixa() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.CepInicial > NEW.CepFinal THEN
        RAISE EXCEPTION 'Esta Faixa de Cep já existe no cadastro!';
    END IF;
    IF TG_OP = 'INSERT' THEN
        IF EXISTS (SELECT 1 FROM SETORCEP S WHERE S.CepInicial <= NEW.CepFinal AND S.CepFinal >= NEW.CepInicial) THEN
            RAISE EXCEPTION 'Esta Faixa de Cep já existe no cadastro!';
        END IF;
    ELSIF EXISTS (SELECT 1 FROM SETORCEP S WHERE S.CepInicial <= NEW.CepFinal AND S.CepFinal >= NEW.CepInicial
                  AND NOT (S.ChaveDoSetor = OLD.ChaveDoSetor AND S.CepInicial = OLD.CepInicial)) THEN
        RAISE EXCEPTION 'Esta Faixa de Cep já existe no cadastro!';
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS TR_SETORCEP_FAIXA ON SETORCEP;
CREATE TRIGGER TR_SETORCEP_FAIXA BEFORE INSERT OR UPDATE ON SETORCEP FOR EACH ROW EXECUTE FUNCTION cv_setorcep_faixa();
