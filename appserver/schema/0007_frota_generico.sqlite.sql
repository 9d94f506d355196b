-- The generic vehicle type stays, with its description, whatever client sends the change.
CREATE TRIGGER IF NOT EXISTS TR_VEICULOTIPO_GENERICO_EXCLUI BEFORE DELETE ON VeiculoTipo
WHEN OLD.Tipo = '000'
BEGIN
    SELECT RAISE(ABORT, 'Tipo de Veículo Genérico não pode ser Excluido');
END;

CREATE TRIGGER IF NOT EXISTS TR_VEICULOTIPO_GENERICO_ALTERA BEFORE UPDATE ON VeiculoTipo
WHEN OLD.Tipo = '000' AND (NEW.Tipo <> OLD.Tipo OR NEW.Descricao IS NOT OLD.Descricao)
BEGIN
    SELECT RAISE(ABORT, 'Tipo de Veículo Genérico não pode ser alterado');
END;
