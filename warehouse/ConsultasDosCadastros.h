/*
 * Keeps SQL statements, provider names and screen names as compile-time C strings, so a statement
 * is worded in one place and nothing here runs by itself. The texts fall into families per
 * register: one that matches on a null key, others that filter by a bound parameter, and small
 * lookups for lists or existence checks. Placeholders such as :P0 or :Cnpj are part of each text's
 * contract, so renaming one also means changing the code that binds it.
 */
#pragma once
// The SQL texts of the warehouse's auxiliary registers (storage tariffs, carriers, campaigns,
// employees), shared by their screens and their providers. Typed text travels as parameters;
// LIKE patterns escape their own wildcards. The employee's password is never among the served
// columns: only GravaSenhaDoFuncionario writes it.

namespace cv::warehouse::sql {

inline constexpr auto ProviderTabArmazenagem = "DataSetProvider_TabArmazenagem";
inline constexpr auto ProviderTransportadora = "DataSetProvider_Transportadora";
inline constexpr auto ProviderCampanha = "DataSetProvider_Campanha";
inline constexpr auto ProviderFuncionario = "DataSetProvider_Funcionario";

inline constexpr auto TelaTabArmazenagem = "Form_TabelaArmagenagem";
inline constexpr auto TelaTransportadoras = "Form_Transportadoras";
inline constexpr auto TelaCampanhaLogistica = "Form_CampanhaLogistica";
inline constexpr auto TelaFuncionario = "Form_Funcionario";

// Asks for the full column set but matches just the rows whose Cnpj is null, so it needs no
// parameter; the other texts named Vazias, Vazios or Vazio work the same way on their own key
// column.
inline constexpr auto TarifasVazias = "Select * From TABELADEARMAZENAGEM Where Cnpj is null";
inline constexpr auto TarifasDoCliente = "Select * From TABELADEARMAZENAGEM Where Cnpj = :P0";
inline constexpr auto ItensDaTarifa = "Select * From TabelaDeArmazenagemItem Where Codigo = :Codigo";
// Lists the branches other than the one bound to :P0; a null :P0 would return no rows, because a
// comparison with null is never true.
inline constexpr auto FiliaisDaTarifa = "Select Filial From FILIAL Where Filial <> :P0 order by Filial";

inline constexpr auto TodasAsTransportadoras = "Select Cnpj, GerarCtrc From TRANSPORTADORAS order by Cnpj";
inline constexpr auto RazaoSocialDoCadastro = "Select RazaoSocial From CLIENTE Where Cnpj = :P0";

inline constexpr auto CampanhasVazias = "Select * From CAMPANHA Where Filial Is Null";
inline constexpr auto CampanhasDoCliente = "Select * From CAMPANHA Where Filial = :P0 and Cliente = :P1";

// One column list feeds the four employee queries, so they return the same columns in the same
// order. It ends with a space because the compiler joins it directly to the Where literal that
// follows.
#define CV_COLUNAS_DO_FUNCIONARIO                                                                                          \
    "Select Filial, Codigo, Cpf, Nome, Funcao, DataDeCadastro, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, " \
    "Telefone, Celular, HorarioDeEntrada, HorarioDeSaida, Situacao, Login From FUNCIONARIO "
inline constexpr auto FuncionariosVazios = CV_COLUNAS_DO_FUNCIONARIO "Where Filial is null";
// The C++ literal '\\' reaches the database as a single backslash, so the pattern bound to :P1
// must escape its own % and _ with a backslash and bring its own wildcards.
inline constexpr auto FuncionariosPorNome = CV_COLUNAS_DO_FUNCIONARIO "Where Filial = :P0 and Nome Like :P1 ESCAPE '\\'";
inline constexpr auto FuncionariosPorCpf = CV_COLUNAS_DO_FUNCIONARIO "Where Filial = :P0 and Cpf = :P1";
// The employee with code 0000 is left out even when :P1 asks for exactly that code.
inline constexpr auto FuncionariosPorCodigo = CV_COLUNAS_DO_FUNCIONARIO "Where Filial = :P0 and Codigo = :P1 and Codigo <> '0000'";
#undef CV_COLUNAS_DO_FUNCIONARIO
inline constexpr auto LoginDoFuncionario = "Select Login From FUNCIONARIO Where Filial = :F and Codigo = :C";
// Both conditions are needed: without Filial the update would reach every row with that Codigo,
// whatever its branch.
inline constexpr auto GravaSenhaDoFuncionario = "Update FUNCIONARIO set Senha = :S Where Filial = :F and Codigo = :C";
inline constexpr auto UfsDoFuncionario = "Select Uf From ESTADO order by Uf";

// The promotional logistics' suppliers and stores (promotional server); the screen's CLIENTE is
// the promotional register ClientePromocional.
inline constexpr auto ProviderClienteCadastroProm = "DataSetProvider_ClienteCadastroProm";
inline constexpr auto TelaFornecedorLoja = "Form_FornecedorLoja";
inline constexpr auto PromocionalVazio = "Select * from ClientePromocional where Cnpj is Null";
// A null or zero Fornecedor fails the test, as does a RecebePedido other than SIM.
// PromocionalTodosFornecedores applies the same filter and differs just in sorting by RazaoSocial.
inline constexpr auto PromocionalFornecedores = "Select * from ClientePromocional where Fornecedor > 0 and RecebePedido='SIM' order by Fantasia";
inline constexpr auto PromocionalLojas = "Select * from ClientePromocional where LojaTulvo <> '' order By LojaTulvo";
inline constexpr auto PromocionalPorFantasia = "Select * from ClientePromocional where Fantasia Like :Fantasia ESCAPE '\\' ";
inline constexpr auto PromocionalPorRazaoSocial = "Select * from ClientePromocional where RazaoSocial Like :RazaoSocial ESCAPE '\\' ";
inline constexpr auto PromocionalPorCnpj = "Select * from ClientePromocional where Cnpj=:Cnpj";
inline constexpr auto PromocionalTodosFornecedores =
    "Select * from ClientePromocional where Fornecedor > 0 and RecebePedido='SIM' order by RazaoSocial";
inline constexpr auto PromocionalPorFornecedor = "Select * from ClientePromocional where Fornecedor = :Fornecedor";
// Fetches the key alone, since the answer lies in whether a row comes back.
inline constexpr auto PromocionalExiste = "Select Cnpj from ClientePromocional where Cnpj=:Cnpj";
inline constexpr auto ContatosDoPromocional = "Select * from ClientePromocionalContato where Cnpj = :Cnpj";
// the responsible persons travel along read only, never with their password
inline constexpr auto ResponsaveisDoPromocional =
    "Select Filial, Cnpj, CodigoDoResponsavel, Parente, Nivel, Responsavel From CLIENTERESPONSAVEL where Cnpj = :Cnpj";
inline constexpr auto AndamentosDoPromocional = "Select * from ClientePromocionalAndamento where Cnpj = :Cnpj order by Sequencia";
inline constexpr auto HistoricoDoAndamento = "Select * from ClientePromocionalAndamentoHst where Cnpj = :Cnpj and Sequencia = :Sequencia";
inline constexpr auto FornecedorDoPromocional = "Select Fornecedor, FornecedorFilial from ClientePromocional where Cnpj = :Cnpj";
// Looks for a different register already holding the supplier code; excluding the own Cnpj keeps a
// record from clashing with itself when it is saved again.
inline constexpr auto OutroComOCodigo = "Select Cnpj from ClientePromocional where Fornecedor = :Fornecedor and Cnpj <> :Cnpj";
inline constexpr auto TiposDeContato = "Select * from CLIENTECONTATOTIPODECONTATO order by TipoDeContato";
inline constexpr auto ClassificacoesFiscais = "Select * from CLASSIFICACAOFISCAL order by ClassificaoFiscal";

} // namespace cv::warehouse::sql
