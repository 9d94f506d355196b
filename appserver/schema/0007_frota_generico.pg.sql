-- The generic vehicle type stays, with its description, whatever client sends the change.
CREATE OR REPLACE FUNCTION cv_veiculotipo_generico() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'DELETE' THEN
        IF OLD.Tipo = '000' THEN
            RAISE EXCEPTION 'Tipo de Veículo Genérico não pode ser Excluido';
        END IF;
        RETURN OLD;
    END IF;
    IF OLD.Tipo = '000' AND (NEW.Tipo <> OLD.Tipo OR NEW.Descricao IS DISTINCT FROM OLD.Descricao) THEN
        RAISE EXCEPTION 'Tipo de Veículo Genérico não pode ser alterado';
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS TR_VEICULOTIPO_GENERICO ON VeiculoTipo;
CREATE TRIGGER TR_VEICULOTIPO_GENERICO BEFORE UPDATE OR DELETE ON VeiculoTipo FOR EACH ROW EXECUTE FUNCTION cv_veiculotipo_generico();
