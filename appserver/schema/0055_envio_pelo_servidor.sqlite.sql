-- A bill enters the CT-e road awaiting sending ("000"): the invoice entry stores a new bill
-- without a CT-e status, and a bill without one would never show among those to send.
CREATE TRIGGER IF NOT EXISTS TR_CONHECIMENTO_STATUS_CTE AFTER INSERT ON CONHECIMENTO
WHEN NEW.CodigoDoErroCte IS NULL
BEGIN
    UPDATE CONHECIMENTO SET CodigoDoErroCte = '000'
    WHERE FilialLancamento = NEW.FilialLancamento AND Controle = NEW.Controle;
END;
