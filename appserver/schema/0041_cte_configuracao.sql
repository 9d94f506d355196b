-- CT-e settings of the branch: the columns the settings screen keeps that the branch register
-- lacks, and the branch's CT-e secrets, apart from FILIAL so that no query of the branch row
-- can reach them (their columns are secret: never served, never written by client SQL).

ALTER TABLE FILIAL ADD COLUMN LogoEmitente BLOB;
ALTER TABLE FILIAL ADD COLUMN Mensagem TEXT;
ALTER TABLE FILIAL ADD COLUMN EmailContador VARCHAR(250);

-- Encrypted with the server's secret key; the certificate file travels as base64 before it is
-- encrypted.
CREATE TABLE IF NOT EXISTS FilialSegredoCTe (
    Filial CHAR(2) NOT NULL,
    SenhaCertificado VARCHAR(400),
    SenhaSmtp VARCHAR(400),
    NomeDoCertificado VARCHAR(250),
    CertificadoArquivo TEXT,
    CONSTRAINT PK_FilialSegredoCTe PRIMARY KEY (Filial)
);

CREATE TABLE IF NOT EXISTS SpedServidores (
    UF CHAR(2) NOT NULL,
    TipoEmissao VARCHAR(15) NOT NULL,
    Sped VARCHAR(10) NOT NULL,
    Recepcao VARCHAR(250),
    RetRecepcao VARCHAR(250),
    Cancelamento VARCHAR(250),
    Inutilizacao VARCHAR(250),
    ConsultaProtocolo VARCHAR(250),
    StatusServico VARCHAR(250),
    CONSTRAINT PK_SpedServidores PRIMARY KEY (UF, TipoEmissao, Sped)
);
