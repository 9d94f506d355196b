-- Putting bills and pickups on a delivery list. ColetaOcorrencia: the occurrences posted on a
-- pickup, as the list's checks read them (IF NOT EXISTS: the occurrence screens own it and may
-- create it first). RelacaoDeEntregaMudanca: a user's answer Yes to moving a bill or pickup from
-- another list awaiting printing; the list's provider moves it only when the new list is saved,
-- and only from the list the user agreed to. Both written only by the server.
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
    DataDeLancamento DATETIME,
    Usuario VARCHAR(25),
    FilialRE VARCHAR(2),
    Serie VARCHAR(12),
    RelacaoDeEntrega VARCHAR(8),
    CONSTRAINT PK_ColetaOcorrencia PRIMARY KEY (Filial, Lancamento)
);
CREATE INDEX IF NOT EXISTS IX_ColetaOcorrencia_Coleta ON ColetaOcorrencia (FilialLancamento, Controle, Solucionada);

CREATE TABLE RelacaoDeEntregaMudanca (
    Login VARCHAR(15) NOT NULL,
    Tipo CHAR(1) NOT NULL,
    FilialLancamento VARCHAR(2) NOT NULL,
    Controle VARCHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    RelacaoDeEntrega CHAR(8) NOT NULL,
    Momento DATETIME,
    CONSTRAINT PK_RelacaoDeEntregaMudanca PRIMARY KEY (Login, Tipo, FilialLancamento, Controle)
);
