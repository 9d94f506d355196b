#pragma once
// Rules of the client register and client look-up that entry screens open from a pickup, an
// invoice or a quotation: the seed of a new client, the address a postal code fills, the save
// steps and the look-up's search. No widget, no server.

#include "platform/data/Provider.h"

#include <QString>

namespace cv::pickups {

inline constexpr auto TelefoneDeColeta = "TELEFONE DE COLETA";

// The client row both dialogs read through DataSetProvider_ClienteCol (a condition follows).
inline constexpr auto SelecaoDoCadastroDeCliente =
    "Select Filial, Cnpj, Inscricao, Cadastro, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep, ClassificacaoFiscal, TipoDeSetor, "
    "CodigoDaCidade, CodigoDoSetor, Ativo From CLIENTE ";
inline constexpr auto SelecaoDaConsultaDeCliente =
    "Select Cnpj, Inscricao, Cadastro, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade,CodigoDoSetor From CLIENTE ";
inline constexpr auto ConsultaPorTelefoneDeColeta =
    "Select Distinct Cli.Cnpj, Cli.Inscricao, Cli.Cadastro,Cli.Fantasia, Cli.RazaoSocial, Cli.TipoDeEndereco,  "
    "Cli.ClassificacaoFiscal,Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep From CLIENTE Cli, CLIENTECONTATO Con "
    "where Con.Contato=:Telefone and Con.Cnpj=Cli.Cnpj and Con.TipoDeContato=:P1";
inline constexpr auto LogradouroPorCep =
    "Select SiglaDaUf,NomeOficialDaLocalidade,BairroInicialDoLogradouro,TipoOficialDoLogradouro,NomeOficialDoLogradouro,"
    "CepDoLogradouro from LOGRADOURO where CepDoLogradouro=:P0";
inline constexpr auto CidadePorUfENome = "Select CodigoDaCidade From CIDADE where Uf=:P0 and Cidade=:P1";
inline constexpr auto ClientePorCnpj = "Select Cnpj From CLIENTE where Cnpj=:Cnpj";

inline constexpr const char *TodasDosClientes[] = {SelecaoDoCadastroDeCliente, SelecaoDaConsultaDeCliente,
                                                   ConsultaPorTelefoneDeColeta, LogradouroPorCep, CidadePorUfENome, ClientePorCnpj};

// What the caller's value seeds in a new client.
enum class CampoDaSemente { Nenhum, Cnpj, Fantasia, RazaoSocial, Contato };
struct SementeDaInclusao {
    bool mascaraCpf = false;   // the value is a CPF ("-" at character 12)
    CampoDaSemente campo = CampoDaSemente::Nenhum;
};
SementeDaInclusao sementeDaInclusao(const QString &valor, const QString &tipoDePesquisa);

// The CNPJ box is typed into only for a supplier.
bool cnpjEditavel(const QString &tipoDePesquisa);

// An address as the client row and its pickup address hold it (the number apart).
struct EnderecoDeCliente {
    QString tipoDeEndereco, endereco, bairro, cidade, uf, cep;
    bool vazio() const;
    bool operator==(const EnderecoDeCliente &o) const;
};

// The street of a postal code, as the street table gives it.
EnderecoDeCliente enderecoDoLogradouro(const QVariantList &linha);

// A new main address carries the pickup address along only while that one is empty or was the
// main address itself: a separate pickup address is the client's own choice.
bool coletaSegueOPrincipal(const EnderecoDeCliente &coleta, const EnderecoDeCliente &principalAntes);

// The values a save reads and rewrites.
struct ClienteColetaGravacao {
    QString cnpj;
    QString inscricao;
    QString uf;
    QString classificacaoFiscal;
};

struct ResultadoDaGravacaoColeta {
    bool gravar = true;
    QString mensagem;   // shown instead of the save
    QString campo;      // the field that gets the focus
    bool erro = false;  // shown with the error icon
};

// The save steps before the post: an empty registration becomes "ISENTO"; the state
// registration of a CNPJ client is checked (`editando`: the row is in insert or edit); a CPF
// client gets "ISENTO" and classification "357".
ResultadoDaGravacaoColeta regrasDaGravacaoColeta(ClienteColetaGravacao &c, bool editando);

// With `aceitaCnpjErrado` "NAO" only a CNPJ or CPF with right check digits is saved.
bool cnpjAceito(const QString &cnpj, const QString &aceitaCnpjErrado);

// The look-up's choices, in the order of its list.
enum class CampoDePesquisa { Cnpj, Fantasia, RazaoSocial, Sigla, Telefone };
// "CNPJ", "FANTASIA" ...; empty is "FANTASIA"; false for any other text (the choice stays).
bool campoDePesquisa(const QString &texto, CampoDePesquisa &campo);

struct PesquisaDeCliente {
    QString sql;
    data::Params params;
};
// The statement of a search for the typed text (already trimmed, a CPF already laid out).
// Typed % and _ are matched literally.
PesquisaDeCliente pesquisaDeCliente(CampoDePesquisa campo, const QString &texto, bool incremental);

} // namespace cv::pickups
