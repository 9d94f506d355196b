-- The occurrence catalogue (series and codes) and the tables occurrences are posted in, as the
-- catalogue's registers, the look-up, the ROC printout and its lists read them. IF NOT EXISTS:
-- the write-off and posting screens may have created the pickup tables first.

-- The ROC lists: one user's rows sent or received, by either date.
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrencia_Data ON ConhecimentoOcorrencia (Filial, DataDaOcorrencia);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrencia_Rem ON ConhecimentoOcorrencia (UserIdRem, DataDeLancamento);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrencia_Des ON ConhecimentoOcorrencia (UserIdDes, DataDeLancamento);
-- a code that posted occurrences is never deleted: found by its code
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrencia_Codigo ON ConhecimentoOcorrencia (SerieDaOcorrencia, CodigoDaOcorrencia);

-- The list an occurrence was posted through, found from the occurrence. The key (bill and list)
-- already lets a bill hold one occurrence per list.
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrenciaRE_Ocorrencia ON ConhecimentoOcorrenciaRE (FilialOcorrencia, Lancamento);

CREATE TABLE IF NOT EXISTS ColetaOcorrencia (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    FilialLancamento VARCHAR(2),
    Controle VARCHAR(12),
    DataDaOcorrencia DATETIME,
    SerieDaOcorrencia VARCHAR(3),
    CodigoDaOcorrencia VARCHAR(10),
    SituacaoDaOcorrencia VARCHAR(25),
    Solucionada VARCHAR(3),
    Usuario VARCHAR(25),
    FilialRE VARCHAR(2),
    Serie VARCHAR(12),
    RelacaoDeEntrega VARCHAR(8),
    CONSTRAINT PK_ColetaOcorrencia PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_ColetaOcorrencia_Coleta ON ColetaOcorrencia (FilialLancamento, Controle, Solucionada);
CREATE INDEX IF NOT EXISTS IX_ColetaOcorrencia_Codigo ON ColetaOcorrencia (SerieDaOcorrencia, CodigoDaOcorrencia);

CREATE TABLE IF NOT EXISTS ColetaOcorrenciaHst (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    Linha VARCHAR(3) NOT NULL,
    Historico VARCHAR(100),
    CONSTRAINT PK_ColetaOcorrenciaHst PRIMARY KEY (Filial, Lancamento, Linha)
);

-- The invoices of the bill an occurrence covers, one row each: filled from TodasNfs and Nfs when
-- the occurrence is posted, read by the write-off.
CREATE TABLE IF NOT EXISTS ConhecimentoOcorrenciaNf (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    NotaFiscal VARCHAR(12) NOT NULL,
    SerieDaNota VARCHAR(3) NOT NULL,
    CONSTRAINT PK_ConhecimentoOcorrenciaNf PRIMARY KEY (Filial, Lancamento, NotaFiscal, SerieDaNota)
);

-- The standard series with its normal-delivery code (the occurrence listings end its description
-- in "REALIZADA NORMALMENTE") and the occurrence that re-schedules a pickup.
INSERT INTO OCORRENCIASERIE (SerieDaOcorrencia, Descricao)
SELECT '001', 'OCORRENCIAS PADRAO' WHERE NOT EXISTS (SELECT 1 FROM OCORRENCIASERIE WHERE SerieDaOcorrencia = '001');
INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Ambiente, PagarEntrega, RestringirCarregamento, Sistema,
                        Responsavel, TipoDeOcorrencia, RegistraAgendamento)
SELECT '001', '0000000001', 'ENTREGA REALIZADA NORMALMENTE', 'AMBOS', 'SIM', 'NAO', 'DATA DE ENTREGA', 'TRANSPORTE', 'OPERACIONAL', 'NAO'
WHERE NOT EXISTS (SELECT 1 FROM Ocorrencia WHERE SerieDaOcorrencia = '001' AND CodigoDaOcorrencia = '0000000001');
INSERT INTO Ocorrencia (SerieDaOcorrencia, CodigoDaOcorrencia, Descricao, Ambiente, PagarEntrega, RestringirCarregamento, Sistema,
                        Responsavel, TipoDeOcorrencia, RegistraAgendamento)
SELECT '001', '20', 'COLETA REAGENDADA', 'COLETA', 'NAO', 'NAO', NULL, 'CLIENTE', 'OPERACIONAL', 'SIM'
WHERE NOT EXISTS (SELECT 1 FROM Ocorrencia WHERE SerieDaOcorrencia = '001' AND CodigoDaOcorrencia = '20');
