-- Look-up lists of the client register that no register of their own fills yet.
CREATE TABLE IF NOT EXISTS ATIVIDADE (
    CodigoDaAtividade CHAR(3) NOT NULL,
    DescricaoDaAtividade VARCHAR(50),
    CONSTRAINT PK_ATIVIDADE PRIMARY KEY (CodigoDaAtividade)
);

CREATE TABLE IF NOT EXISTS Bandeira (
    CodigoDaBandeira CHAR(5) NOT NULL,
    Descricao VARCHAR(40),
    CONSTRAINT PK_Bandeira PRIMARY KEY (CodigoDaBandeira)
);
