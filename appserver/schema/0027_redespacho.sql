-- Forwarding carriers, to whom a shipment is handed for its last leg: the invoice entry's
-- register. Codigo is numbered by the server per branch when a new carrier is stored.
CREATE TABLE REDESPACHO (
    FilialLancamento CHAR(2) NOT NULL,
    Codigo CHAR(6) NOT NULL,
    Fantasia VARCHAR(30),
    Empresa VARCHAR(60),
    TipoDeEndereco VARCHAR(20),
    Endereco VARCHAR(60),
    Numero VARCHAR(60),
    Bairro VARCHAR(60),
    Cidade VARCHAR(60),
    Uf CHAR(2),
    Cep VARCHAR(9),
    Fone VARCHAR(60),
    Ativo VARCHAR(3),
    CONSTRAINT PK_REDESPACHO PRIMARY KEY (FilialLancamento, Codigo)
);
