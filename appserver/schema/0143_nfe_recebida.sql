-- The shippers' NF-e as they reached the carrier (an XML file by e-mail or from the shipper's
-- system), one row per access key: the import into bills of lading and the access-key windows
-- read the invoice from here. Written only by the server's GravaNFeRecebida, which checks the
-- XML (schema, signature, key) before it keeps it; Protocolo is the authority's, kept only from
-- the protNFe that came inside the nfeProc.
CREATE TABLE NFeRecebida (
    Chave VARCHAR(44) NOT NULL,
    Emitente VARCHAR(14) NOT NULL,
    NomeDoEmitente VARCHAR(60),
    Destinatario VARCHAR(14),
    NomeDoDestinatario VARCHAR(60),
    NumeroNF VARCHAR(9) NOT NULL,
    Serie VARCHAR(3) NOT NULL,
    Emissao DATETIME,
    ValorTotal FLOAT,
    Peso FLOAT,
    Volumes INTEGER,
    Produtos VARCHAR(250),
    ModalidadeDoFrete VARCHAR(1),
    Ambiente VARCHAR(1),
    Versao VARCHAR(4),
    Protocolo VARCHAR(15),
    Xml TEXT NOT NULL,
    GravadaEm DATETIME NOT NULL,
    GravadaPor VARCHAR(20) NOT NULL,
    CONSTRAINT PK_NFeRecebida PRIMARY KEY (Chave)
);
CREATE INDEX IX_NFeRecebida_Emitente ON NFeRecebida (Emitente, NumeroNF);
