-- Pickup fee by weight, read by the freight calculation for one installation.
CREATE TABLE IF NOT EXISTS tabelacoletaporpeso (
    Ate FLOAT NOT NULL,
    Valor FLOAT,
    CONSTRAINT PK_tabelacoletaporpeso PRIMARY KEY (Ate)
);
