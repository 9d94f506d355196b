-- CT-e number voiding and cancellation: the numbers the server prepared for voiding (so a
-- number is prepared once), the cancellation a user was cleared for (his right or a
-- supervisor's consent, and the links he agreed to drop), and what SEFAZ answered.

CREATE TABLE CTeInutilizacaoPreparada (
    Filial VARCHAR(2) NOT NULL,
    Serie VARCHAR(10) NOT NULL,
    Numero VARCHAR(9) NOT NULL,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Usuario VARCHAR(15),
    Data DATETIME,
    CONSTRAINT PK_CTeInutilizacaoPreparada PRIMARY KEY (Filial, Serie, Numero)
);

CREATE TABLE CTeCancelamentoPedido (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Login VARCHAR(15) NOT NULL,
    Sessao VARCHAR(20) NOT NULL,
    Supervisor VARCHAR(15),
    Data DATETIME,
    RetiraDoManifesto VARCHAR(3),
    RetiraDaRelacao VARCHAR(3),
    Justificativa VARCHAR(255),
    Marcado VARCHAR(3),
    DataDaMarcacao DATETIME,
    CONSTRAINT PK_CTeCancelamentoPedido PRIMARY KEY (FilialLancamento, Controle)
);

ALTER TABLE CONHECIMENTO ADD COLUMN JustificativaDoCTe VARCHAR(255);
ALTER TABLE CONHECIMENTO ADD COLUMN XML_CTeInutilizada TEXT;

-- Cancellation events MASTER sent by key and protocol for a key no bill of the database holds.
CREATE TABLE CTeEventoAvulso (
    Sequencia AUTOINC,
    Filial VARCHAR(2),
    DACTE VARCHAR(50),
    Protocolo VARCHAR(50),
    Justificativa VARCHAR(255),
    CodigoDoErro VARCHAR(3),
    ProtocoloDoEvento VARCHAR(50),
    Resposta TEXT,
    Usuario VARCHAR(15),
    Data DATETIME
);
