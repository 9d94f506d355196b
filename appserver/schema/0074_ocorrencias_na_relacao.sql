-- The ties of posted occurrences to the delivery list they were posted through: the list's
-- printouts leave such items out. IF NOT EXISTS: the occurrence screens own these tables and
-- may create them first. Written only by the server (see the table rules).
CREATE TABLE IF NOT EXISTS ConhecimentoOcorrenciaRE (
    FilialLancamento VARCHAR(2) NOT NULL,
    Controle VARCHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    FilialOcorrencia VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    CONSTRAINT PK_ConhecimentoOcorrenciaRE PRIMARY KEY (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega)
);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrenciaRE_Lista ON ConhecimentoOcorrenciaRE (Filial, Serie, RelacaoDeEntrega);

CREATE TABLE IF NOT EXISTS COLETAOCORRENCIARE (
    FilialLancamento VARCHAR(2) NOT NULL,
    Controle VARCHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    CONSTRAINT PK_COLETAOCORRENCIARE PRIMARY KEY (FilialLancamento, Controle, Filial, Serie, RelacaoDeEntrega)
);
CREATE INDEX IF NOT EXISTS IX_COLETAOCORRENCIARE_Lista ON COLETAOCORRENCIARE (Filial, Serie, RelacaoDeEntrega);
