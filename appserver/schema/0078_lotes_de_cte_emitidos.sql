-- The CT-e batch numbers the server issued, per branch (PegaLoteCTe and the server's own
-- sender): a receipt is stored only for a batch issued to the bill's branch, so a workstation
-- cannot make one up. The batches the bills already hold were issued before this record.
CREATE TABLE IF NOT EXISTS LoteCTeEmitido (
    Filial CHAR(2) NOT NULL,
    NumeroDoLote VARCHAR(50) NOT NULL,
    CONSTRAINT PK_LoteCTeEmitido PRIMARY KEY (Filial, NumeroDoLote)
);

INSERT INTO LoteCTeEmitido (Filial, NumeroDoLote)
SELECT DISTINCT FilialLancamento, TRIM(NumeroDoLote) FROM CONHECIMENTO
WHERE FilialLancamento IS NOT NULL AND NumeroDoLote IS NOT NULL AND TRIM(NumeroDoLote) <> '';
