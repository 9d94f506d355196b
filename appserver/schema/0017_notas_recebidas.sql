-- The occurrence catalogue and the occurrences posted on bills of lading, as far as the search
-- of bills by invoice number reads them (an unsolved occurrence is shown as the bill's state).
-- IF NOT EXISTS: the occurrence screens own these tables and may create them first.
CREATE TABLE IF NOT EXISTS Ocorrencia (
    SerieDaOcorrencia VARCHAR(3) NOT NULL,
    CodigoDaOcorrencia VARCHAR(10) NOT NULL,
    Descricao VARCHAR(100),
    Ambiente VARCHAR(10),
    PagarEntrega VARCHAR(3),
    RestringirCarregamento VARCHAR(3),
    Sistema VARCHAR(25),
    Responsavel VARCHAR(13),
    TipoDeOcorrencia VARCHAR(30),
    RegistraAgendamento VARCHAR(3),
    CONSTRAINT PK_Ocorrencia PRIMARY KEY (SerieDaOcorrencia, CodigoDaOcorrencia)
);

CREATE TABLE IF NOT EXISTS ConhecimentoOcorrencia (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    FilialLancamento VARCHAR(2),
    Controle VARCHAR(12),
    DataDaOcorrencia DATETIME,
    SerieDaOcorrencia VARCHAR(3),
    CodigoDaOcorrencia VARCHAR(10),
    SituacaoDaOcorrencia VARCHAR(25),
    Solucionada VARCHAR(3),
    DataDeLancamento DATETIME,
    UserIdRem VARCHAR(4),
    UserIdDes VARCHAR(4),
    CONSTRAINT PK_ConhecimentoOcorrencia PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoOcorrencia_Ctrc ON ConhecimentoOcorrencia (FilialLancamento, Controle, Solucionada);

-- Bills by one of their invoice numbers, whatever the sender.
CREATE INDEX IF NOT EXISTS IX_ConhecimentoNotaFiscal_Numero ON ConhecimentoNotaFiscal (NotaFiscal);
