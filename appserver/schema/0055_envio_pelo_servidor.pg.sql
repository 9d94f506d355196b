-- A bill enters the CT-e road awaiting sending ("000"): the invoice entry stores a new bill
-- without a CT-e status, and a bill without one would never show among those to send.
CREATE OR REPLACE FUNCTION cv_conhecimento_status_cte() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF NEW.CodigoDoErroCte IS NULL THEN
        NEW.CodigoDoErroCte := '000';
    END IF;
    RETURN NEW;
END
$$;

DROP TRIGGER IF EXISTS TR_CONHECIMENTO_STATUS_CTE ON CONHECIMENTO;
CREATE TRIGGER TR_CONHECIMENTO_STATUS_CTE BEFORE INSERT ON CONHECIMENTO FOR EACH ROW EXECUTE FUNCTION cv_conhecimento_status_cte();
