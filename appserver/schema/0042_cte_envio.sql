-- CT-e sending: who handed a bill to the application server's sender, and when (server clock).
ALTER TABLE CONHECIMENTO ADD COLUMN UsuarioEnvioRemotoCte VARCHAR(15);
ALTER TABLE CONHECIMENTO ADD COLUMN DataEnvioRemotoCte DATETIME;
