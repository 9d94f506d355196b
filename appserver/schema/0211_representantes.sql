-- Sales: the representatives with the firms they represent (a representative's own row, whose
-- represented CNPJ is its own, makes it exist), and the sales visits made to clients, which no
-- screen records: they come from outside the system. A representative written through its list
-- names only itself: its own row is completed by the server from the empty represented CNPJ.
CREATE TABLE ClienteRepresentante (
    CnpjRepresentante VARCHAR(20) NOT NULL,
    CnpjRepresentado VARCHAR(20) NOT NULL DEFAULT '',
    FilialDestino CHAR(2),
    CONSTRAINT PK_ClienteRepresentante PRIMARY KEY (CnpjRepresentante, CnpjRepresentado)
);
-- the shipments and the ranking join by the represented firm's company root
CREATE INDEX IX_ClienteRepresentante_Representado ON ClienteRepresentante (CnpjRepresentado);

CREATE TABLE ClienteVisita (
    CNPJ VARCHAR(20) NOT NULL,
    Data DATETIME NOT NULL,
    Visitante VARCHAR(60) NOT NULL,
    Visitado VARCHAR(60),
    Assunto VARCHAR(60),
    Observacaoes VARCHAR(255)
);
CREATE INDEX IX_ClienteVisita_Data ON ClienteVisita (Data);
