-- The city register keeps the IBGE code under its mask "99.999.99" (the import writes it so and
-- the CT-e and MDF-e read it so); the first seed of the cities wrote seven plain digits. A code
-- under the mask has nine characters, so seven are always the plain form.
UPDATE CIDADE SET CodigoIBGE = substr(CodigoIBGE, 1, 2) || '.' || substr(CodigoIBGE, 3, 3) || '.' || substr(CodigoIBGE, 6, 2)
 WHERE length(CodigoIBGE) = 7;
