-- The mail settings of a client information row (INFORMACAOACLIENTE): the entry invoice's mirror
-- is mailed through the "SMTP NOTA FISCAL" row. The password is stored encrypted and bound to
-- the host, port and user; the table is written by the server only.
CREATE TABLE IF NOT EXISTS INFORMACAOACLIENTEVIAEMAIL (
    CodigoDaInformacao INTEGER NOT NULL,
    ServidorPop3 VARCHAR(60),
    ServidorSmtp VARCHAR(60),
    Porta INTEGER,
    Usuario VARCHAR(60),
    Senha VARCHAR(255),
    Remetente VARCHAR(100),
    Destinatarios VARCHAR(500),
    CONSTRAINT PK_INFORMACAOACLIENTEVIAEMAIL PRIMARY KEY (CodigoDaInformacao)
);
