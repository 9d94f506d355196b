#pragma once
// The service centre's pickup editing without widgets: a new order's values, the sender and
// recipient searches by kind, the line written when a printed order is edited, the numbering of
// the observation lines, the driver checks and the refusals of an order already collected or
// cancelled.

#include "pickups/ColetaCadastroRegras.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace cv::service::edicao {

inline constexpr auto PerguntaIncluiRemetente = "Remetente não encontrado, Incluir agora ?";
inline constexpr auto PerguntaIncluiDestinatario = "Destinatário não encontrado, Incluir agora ?";
inline constexpr auto TituloIncluiRemetente = "Inclusão de Remetente";
inline constexpr auto TituloIncluiDestinatario = "Inclusão de Destinatarário";
inline constexpr auto TituloPesquisaRemetente = "Consultando Remetente";
inline constexpr auto TituloPesquisaDestinatario = "Consultando Destinatário";
inline constexpr auto TituloAlteraParte = "Consulta Remetente";
inline constexpr auto MensagemBloqueado = "Cliente Bloqueado por Restrição Financeira.";
inline constexpr auto MensagemCidadeNaoEncontrada =
    "Cidade não encontrada, verifique se escreveu corretamente sem abreviações e sem espaços duplo verifique tambem se a UF está "
    "correta";
inline constexpr auto MensagemInformeACidade = "Informe a cidade corretamente!";
inline constexpr auto PerguntaPesquisaMotorista = "Motorista não foi Encontrado, Deseja Pesquisar por Nome?";
inline constexpr auto MensagemMotoristaCnpj = "Este Registro não é válido para Motorista";
inline constexpr auto TituloPesquisaMotorista = "Consulta de Proprietário - Motorista";
inline constexpr auto MensagemColetaBaixada = "Atenção! A coleta não pode mais ser alterada, pois já foi baixada!";
inline constexpr auto MensagemColetaCancelada = "Atenção! A coleta não pode mais ser alterada, pois está cancelada!";
inline constexpr auto PerguntaExcluiObservacao = "Deseja excluir esta linha de Observação?";
inline constexpr auto MensagemSemFormulario = "Não há um formulário e série de coleta cadastrado para esta Filial";
inline constexpr auto DicaDaRegua =
    "Utilize esta régua para saber até onde você pode escrever \r\npara que saia as observações completas no formulário de coleta";
inline constexpr auto TelefoneDeColeta = "TELEFONE DE COLETA";

// "Pesquisar por:" of both parties, in the order the combo lists them.
enum class BuscaDaCentral { Telefone, Fantasia, RazaoSocial, Cnpj };
inline constexpr const char *ItensDaBusca[] = {"TELEFONE", "FANTASIA", "RAZÃO SOCIAL", "CNPJ"};
// The recipient kind combo, in the order of pickups' own modes.
inline constexpr const char *ItensDoDestino[] = {"INFORMAR DESTINATÁRIO", "INFORMAR CIDADE DESTINO", "NÃO INFORMADO"};

// A new order: the columns the centre fills, from the pickup register's own values. Controle and
// Coleta go empty, for the server numbers both on save.
QList<std::pair<QString, QVariant>> valoresDaNovaColeta(const pickups::cadastro::OrigemDaNovaColeta &o);

// A party's read by kind: the statement, its one bound value and the text the box shows after
// it (a CPF typed into the CNPJ mask rebuilt, which also switches the box to the CPF mask).
struct LeituraDaParte {
    const char *sql = nullptr;
    QList<std::pair<QString, QVariant>> parametros;
    QString texto;
    bool mascaraDeCpf = false;
};
LeituraDaParte leituraDaParte(BuscaDaCentral busca, const QString &digitado);
// The box's mask for a kind: the CNPJ mask for "CNPJ", none for the others.
QString mascaraDaBusca(BuscaDaCentral busca);
// Nothing to search: an empty box or the empty CNPJ mask.
bool semTextoDeBusca(const QString &texto);

// The line an edit of an already printed order adds on save.
QString linhaAposImpressao(const QDateTime &dataHoraDoServidor, const QString &login);
// The Linha a new observation line takes after `ultima` ("" for the first).
QString proximaLinhaDeObservacao(const QString &ultima);

// The warning of an order whose situation no longer lets it be changed; empty when it may.
QString coletaPodeSerAlterada(const QString &situacaoDaColeta);
// Editing or deleting an observation line: only an order awaiting collection.
// An order not stored yet has no situation: it awaits collection.
bool observacaoPodeMudar(const QString &situacaoDaColeta);

// The driver box's mask by the stored document's length.
QString mascaraDoMotorista(const QString &motorista);
// The look-up's choice: refused (with its message) when it is a company's CNPJ.
std::optional<QString> recusaDoMotorista(const QString &cnpjCpf);

// The centre's reads, every value bound.
namespace sql {
inline constexpr auto ColetaPorChave = "Select * From COLETA where FilialLancamento=:P0 and Controle=:P1";
// the sender's pickup address wins over its main one, column by column
inline constexpr auto RemetenteDaColeta =
    " Select C.Cnpj, C.Inscricao, C.Fantasia, C.RazaoSocial, Coalesce(CC.TipoDeEndereco, C.TipoDeEndereco) as TipoDeEndereco, "
    "Coalesce(CC.Endereco, C.Endereco) as Endereco, Coalesce(CC.Numero, C.Numero) as Numero, Coalesce(CC.Bairro, C.Bairro) as Bairro, "
    "Coalesce(CC.Cidade, C.Cidade) as Cidade, Coalesce(CC.Uf, C.Uf) as Uf, Coalesce(CC.Cep, C.Cep) as Cep "
    "From CLIENTE C left join CLIENTECOLETA CC on C.Cnpj = CC.Cnpj where C.Cnpj = :Cnpj";
inline constexpr auto TransportadoraDaColeta =
    " Select C.Cnpj, C.Inscricao, C.Fantasia, C.RazaoSocial, Coalesce(C.Fantasia,C.RazaoSocial) as Transportadora "
    "From CLIENTE C where C.Cnpj = :Cnpj";
inline constexpr auto RemetenteAlterado =
    "Select AgruparCtrc, Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, "
    "ClassificacaoFiscal, TipoDeSetor, CodigoDaCidade, CodigoDoSetor From CLIENTE where Cnpj=:Cnpj";
inline constexpr auto DestinatarioAlterado =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep, ClassificacaoFiscal, "
    "TipoDeSetor, CodigoDaCidade, CodigoDoSetor From CLIENTE where Cnpj=:Cnpj";
inline constexpr auto Bloqueio = "Select ClienteBloqueado from CLIENTE where Cnpj=:P0";
inline constexpr auto Motorista = "Select CnpjCpf,Nome from MOTORISTAPROPRIETARIO where CnpjCpf=:CnpjCpf";
inline constexpr auto MotoristaDoVeiculo = "Select Motorista from VEICULO where Placa = :Placa";
inline constexpr auto CidadeDoDestino = "Select Cidade From CIDADE where Uf=:Uf and Cidade=:Cidade";
inline constexpr auto TabelasDoVeiculo = "Select * From TABELAPAGAMENTOAUTONOMOS where Filial=:P0";
} // namespace sql

} // namespace cv::service::edicao
