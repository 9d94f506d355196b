-- CT-e build: the CT-e numbers the server handed out (the voiding screen finds the skipped ones
-- here) and the issuer names some installations print instead of the company's legal name.

CREATE TABLE CTeNumeroGerado (
    Filial VARCHAR(2) NOT NULL,
    Serie VARCHAR(10) NOT NULL,
    Numero VARCHAR(9) NOT NULL,
    DACTE VARCHAR(50) NOT NULL,
    FilialLancamento VARCHAR(2),
    Controle VARCHAR(12),
    Data DATETIME,
    CONSTRAINT PK_CTeNumeroGerado PRIMARY KEY (Filial, Serie, Numero)
);
CREATE UNIQUE INDEX UX_CTeNumeroGerado_DACTE ON CTeNumeroGerado (DACTE);

-- An empty Filial holds for every branch of the installation; a row of the branch wins.
CREATE TABLE CTeNomeDoEmitente (
    Instalacao VARCHAR(60) NOT NULL,
    Filial VARCHAR(2) NOT NULL,
    xNome VARCHAR(60),
    xFant VARCHAR(60),
    CONSTRAINT PK_CTeNomeDoEmitente PRIMARY KEY (Instalacao, Filial)
);
INSERT INTO CTeNomeDoEmitente (Instalacao, Filial, xNome, xFant) VALUES
    ('VRK TRANSPORTES', '02', 'VRK LOGISTICA DAVU', 'VRK'),
    ('CALVENTO', '33', 'VELMARDO', 'VELMARDO'),
    ('CABRUNEL', '', 'CABRUNEL TRANSPORTES DAVU ', 'CABRUNEL TRANSPORTES DAVU '),
    ('CABRUNEL', '13', 'BREVANTO TRANSPORTES DAVU EPP', 'BREVANTO TRANSPORTES DAVU EPP'),
    ('CABRUNEL', '14', 'BREVANTO TRANSPORTES DAVU EPP', 'BREVANTO TRANSPORTES DAVU EPP');

-- The branch's road-carrier registration, read by the build for the road modal.
ALTER TABLE FILIAL ADD COLUMN RNTRC VARCHAR(20);
