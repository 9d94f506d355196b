-- The service centre takes an order's driver by his CPF or CNPJ; Motorista keeps the driver's
-- name, which the pickup register and the printed forms show.
ALTER TABLE Coleta ADD COLUMN MotoristaCnpjCpf VARCHAR(20);
