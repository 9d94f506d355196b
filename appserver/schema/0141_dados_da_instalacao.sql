-- The values the installation keeps for every workstation and server alike (a branch's legal name
-- one firm's layout prints, the shipper group's CNPJ roots): one row per key, changed only through
-- their register's provider, so no workstation prints differently from the next.
CREATE TABLE DadoDaInstalacao (
    Chave VARCHAR(60) NOT NULL PRIMARY KEY,
    Valor VARCHAR(250)
);
