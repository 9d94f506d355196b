-- The owner of a block code reads "SISTEMA" or "USUARIO": the column takes twenty characters.
-- SQLite serves the declared size, so the table is rebuilt with it.
CREATE TABLE FATURAMENTOBLOQUEIO_Nova (
    CodigoDeBloqueio VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    Sistema VARCHAR(20),
    CONSTRAINT PK_FATURAMENTOBLOQUEIO PRIMARY KEY (CodigoDeBloqueio)
);
INSERT INTO FATURAMENTOBLOQUEIO_Nova (CodigoDeBloqueio, Descricao, Sistema)
    SELECT CodigoDeBloqueio, Descricao, Sistema FROM FATURAMENTOBLOQUEIO;
DROP TABLE FATURAMENTOBLOQUEIO;
ALTER TABLE FATURAMENTOBLOQUEIO_Nova RENAME TO FATURAMENTOBLOQUEIO;
