-- A movement's items go with it, whoever deletes it.
CREATE OR REPLACE FUNCTION cv_movimentodeautonomo_itens() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM MovimentoDeAutonomoCC WHERE FilialLancamento = OLD.FilialLancamento AND Lancamento = OLD.Lancamento;
    RETURN OLD;
END
$$;

DROP TRIGGER IF EXISTS TR_MOVIMENTODEAUTONOMO_ITENS ON MovimentoDeAutonomo;
CREATE TRIGGER TR_MOVIMENTODEAUTONOMO_ITENS AFTER DELETE ON MovimentoDeAutonomo FOR EACH ROW EXECUTE FUNCTION cv_movimentodeautonomo_itens();
