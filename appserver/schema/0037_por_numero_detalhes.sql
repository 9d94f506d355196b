-- Receivables: the invoice's observation lines ("001" upwards per invoice; Sistema "SIM" for the
-- system's own lines). IF NOT EXISTS: billing owns the table and may create it first.
CREATE TABLE IF NOT EXISTS ContaReceberHistorico (
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Observacao VARCHAR(150),
    Sistema VARCHAR(3),
    UltimaAlteracao DATETIME,
    CONSTRAINT PK_ContaReceberHistorico PRIMARY KEY (Empresa, Fatura, SerieDaFatura, Linha)
);
