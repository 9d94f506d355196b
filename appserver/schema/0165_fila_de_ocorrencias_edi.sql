-- The occurrences waiting to be reported to each EDI client, one row per client and invoice of
-- the bill: filled by the server where an occurrence is recorded, flagged sent only by the
-- confirmation of a file that was written whole.
CREATE TABLE CONHECIMENTOOCORRENCIAEDI (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    Cnpj VARCHAR(20),
    Transferido CHAR(1),
    NumeroDaTransferencia VARCHAR(10),
    FilialLancamento VARCHAR(2),
    Controle VARCHAR(12),
    SerieDaOcorrencia VARCHAR(3),
    CodigoDaOcorrencia VARCHAR(10),
    DataDaOcorrencia DATETIME,
    HoraDaOcorrencia VARCHAR(5),
    SerieDaNota VARCHAR(12),
    NotaFiscal VARCHAR(12),
    OcorrenciaFilial VARCHAR(2),
    OcorrenciaLancamento VARCHAR(12),
    CONSTRAINT PK_CONHECIMENTOOCORRENCIAEDI PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IX_CONHECIMENTOOCORRENCIAEDI_Cliente ON CONHECIMENTOOCORRENCIAEDI (Cnpj, Transferido);
CREATE INDEX IX_CONHECIMENTOOCORRENCIAEDI_Ocorrencia ON CONHECIMENTOOCORRENCIAEDI (OcorrenciaFilial, OcorrenciaLancamento);
