-- The partner manifest exchange: the code by which a partner carrier knows each destination
-- branch, and the reception folder of a branch (the information-to-clients tables, created here
-- with the columns the reception reads when no other subsystem made them first).

CREATE TABLE IF NOT EXISTS FilialDestinoParceiro (
    FilialDestino CHAR(2) NOT NULL,
    FilialDestinoParceiro CHAR(2),
    CONSTRAINT PK_FilialDestinoParceiro PRIMARY KEY (FilialDestino)
);

CREATE TABLE IF NOT EXISTS INFORMACAOACLIENTE (
    CodigoDaInformacao INTEGER NOT NULL,
    Modulo VARCHAR(30),
    TipoDeInformacao VARCHAR(30),
    Filial CHAR(2),
    CONSTRAINT PK_INFORMACAOACLIENTE PRIMARY KEY (CodigoDaInformacao)
);

-- The second column is the folder, as the reception reads it by position.
CREATE TABLE IF NOT EXISTS INFORMACAOACLIENTELOCAL (
    CodigoDaInformacao INTEGER NOT NULL,
    PastaLocal VARCHAR(255),
    CONSTRAINT PK_INFORMACAOACLIENTELOCAL PRIMARY KEY (CodigoDaInformacao)
);
