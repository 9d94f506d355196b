-- The fiscal seal some bill of lading forms print beside the vehicle.
ALTER TABLE CONHECIMENTO ADD COLUMN SeloFiscal VARCHAR(20);
