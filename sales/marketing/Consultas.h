/*
 * Holds the SQL as compile-time constants, one per question the two marketing screens and the
 * server ask. The searches come in pairs of rules: the register and the campaigns are read within
 * one branch, while the participants' search leaves the branch out. Each named parameter must be
 * filled under exactly that name by the code that opens the query. The last group serves the
 * conversion of a prospect, where a client is looked for, written or linked, and the contact is
 * then marked.
 */
#pragma once
// The SQL texts of the direct-mail register and the marketing campaigns on the commercial
// server, shared by their screens and their providers. Typed text travels as parameters; LIKE
// patterns escape their own wildcards.

namespace cv::sales::marketing::sql {

inline constexpr auto ProviderClienteMala = "DataSetProvider_ClienteMala";
inline constexpr auto ProviderCMDCampanha = "DataSetProvider_CMDCampanha";
inline constexpr auto TelaClienteMala = "Form_ClienteMala";
inline constexpr auto TelaCampanha = "Form_Campanha";

// the register's searches, always of the session's branch
inline constexpr auto MalaVazia = "Select * from ClienteMalaDireta where CodigoDoCliente is null";
// The C++ literal '\\' reaches the server as one backslash, so the pattern in :RazaoSocial must
// have been escaped with that same character before its final % is added.
inline constexpr auto MalaPorRazaoSocial = "Select * from ClienteMalaDireta where RazaoSocial like :RazaoSocial ESCAPE '\\' and Filial=:Filial";
inline constexpr auto MalaPorFantasia = "Select * from ClienteMalaDireta where Fantasia like :Fantasia ESCAPE '\\' and Filial=:Filial";
// Compared by equality, so the code must arrive already padded to twelve digits: "123" would not
// match "000000000123".
inline constexpr auto MalaPorCodigo = "Select * from ClienteMalaDireta where CodigoDoCliente=:CodigoDoCliente and Filial=:Filial";

// the participants' search over every branch, "Não Clientes" only
inline constexpr auto ContatosPorRazaoSocial = "Select * from ClienteMalaDireta where RazaoSocial Like :RazaoSocial ESCAPE '\\'";
inline constexpr auto ContatosPorFantasia = "Select * from ClienteMalaDireta where Fantasia Like :Fantasia ESCAPE '\\'";
inline constexpr auto ContatosPorCodigo = "Select * from ClienteMalaDireta where CodigoDoCliente=:CodigoDoCliente";
// A half-open range: for 1 to 3 March the parameters are 1 March 00:00 and 4 March 00:00, which
// keeps a contact registered on 3 March at 17:00.
inline constexpr auto ContatosDoPeriodo =
    "Select * from ClienteMalaDireta where DataDeCadastro >= :DataDeCadastroInicio and DataDeCadastro < :DataDeCadastroFim";
inline constexpr auto ContatosNaoClientes = "Select * from ClienteMalaDireta where Cliente=:Cliente";

// the campaigns, of the session's branch, with their participants and notes
inline constexpr auto CampanhasVazias = "Select * from ClienteMalaDiretaCampanha where Filial is Null";
inline constexpr auto CampanhasPorNome =
    "Select * from ClienteMalaDiretaCampanha where NomeDaCampanha like :NomeDaCampanha ESCAPE '\\' and Filial=:Filial";
inline constexpr auto CampanhasPorMaterial =
    "Select * from ClienteMalaDiretaCampanha where MaterialEnviado like :MaterialEnviado ESCAPE '\\' and Filial=:Filial";
inline constexpr auto CampanhasPorCodigo = "Select * from ClienteMalaDiretaCampanha where CodigoDaCampanha=:CodigoDaCampanha and Filial=:Filial";
// A participant belongs to the pair of branch and campaign code, so both are needed to pick the
// right list.
inline constexpr auto ParticipantesDaCampanha =
    "Select * from ClienteMalaDiretaCampanhaCliente where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha order by CodigoDoCliente";
inline constexpr auto NotasDoParticipante =
    "Select * from ClienteMalaDiretaCampanhaObs where Filial=:Filial and CodigoDaCampanha=:CodigoDaCampanha and CodigoDoCliente=:CodigoDoCliente "
    "order by Linha";

// turning a prospect into a client (TornaCliente, one transaction)
inline constexpr auto ContatoDaMala = "Select * from ClienteMalaDireta where Filial=:Filial and CodigoDoCliente=:CodigoDoCliente";
// No branch here: a CNPJ is looked for in the whole Cliente table.
inline constexpr auto ClienteDoCnpj = "Select Cnpj, RazaoSocial from Cliente where Cnpj=:Cnpj";
// Columns and values match by position, 34 of each, so a column added to one list needs its value
// at the same place in the other. The address parameters appear twice because the billing address
// starts as a copy of the main one.
inline constexpr auto InsereCliente =
    "Insert into Cliente (Cnpj,Filial,Cadastro,Fantasia,RazaoSocial,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep, "
    "CobTipoDeEndereco,CobEndereco,CobNumero,CobBairro,CobCidade,CobUf,CobCep,CodigoDoCliente,Condicao, "
    "Cobranca,FaturamentoGrupo,Ativo,SeguroProprio,AgruparCtrc,DesmembraFaturPorCidade,TaxaBancaria,AvisoDeDebito, "
    "AgruparPor,PrazoApartirDa,ClienteBloqueado,TaxaDeCobranca,ColetaAutomatica) Values (:Cnpj,:Filial,:Cadastro,:Fantasia,:RazaoSocial,"
    ":TipoDeEndereco,:Endereco,:Numero,:Bairro,:Cidade,:Uf,:Cep, :TipoDeEndereco,:Endereco,:Numero,:Bairro,:Cidade,:Uf,:Cep,"
    ":CodigoDoCliente,'FATURADO', 'BANCO','001','SIM','NAO','NAO','NAO','NAO','NAO', 'FATURA','FATURA','NAO','SIM','NAO')";
inline constexpr auto InsereContato = "Insert into ClienteContato (Cnpj,TipoDeContato,Contato,Nome) Values (:Cnpj,:TipoDeContato,:Contato,:Nome)";
inline constexpr auto CodigoNoCliente = "UpDate Cliente set CodigoDoCliente=:CodigoDoCliente where Cnpj=:Cnpj";
// The 'SIM' written here takes the contact out of ContatosNaoClientes when that search is run for
// 'NAO'.
inline constexpr auto MarcaComoCliente =
    "UpDate ClienteMalaDireta set Cliente='SIM' where Filial=:Filial and CodigoDoCliente=:CodigoDoCliente";
// The flag is kept on the company, so branches of one company share the same answer.
inline constexpr auto AceitaCnpjErradoDaFilial =
    "Select Emp.AceitaCnpjErrado From Filial Fil, Empresa Emp where Fil.Empresa=Emp.Empresa and Fil.Filial=:Filial";

} // namespace cv::sales::marketing::sql
