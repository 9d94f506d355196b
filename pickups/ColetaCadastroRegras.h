#pragma once
// The pickup register's rules with no widget: a new order's values, the typed invoice, the fee,
// the layout code of the print, the cubage volume check and the protected observation lines.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

namespace cv::pickups::cadastro {

inline constexpr auto MensagemSemFormulario = "Não um formulário e série cadastrada para esta Filial";
inline constexpr auto MensagemNotaNaoNumerica = "Digite apenas Número neste Campo...";
inline constexpr auto MensagemDataParaColeta = "Data inválida para coletar, está menor que o a data de hoje";
inline constexpr auto MensagemTarifa = "Você precisa informar o valor da Coleta!";
inline constexpr auto MensagemNaoExclui = "Não é possível Excluir...Cancele a Coleta";
inline constexpr auto MensagemSemColeta = "Não há Coleta Selecionada para Impressão";
inline constexpr auto MensagemConfirmeAntes = "Confirme primeiramente os dados da Coleta, para depois imprimi-la";
inline constexpr auto MensagemVolumesExcedidos = "Você Excedeu a quantidade total de volumes desta coleta!";
inline constexpr auto MensagemLinhaProtegida = "Esta linha de observação não pode ser alterada";
inline constexpr auto PerguntaExcluiCubagem = "Deseja Excluir este Cubagem?";
inline constexpr auto PerguntaExcluiObservacao = "Deseja excluir esta linha de Observação?";
inline constexpr auto NotaFiscalDaCubagem = "????????";
inline constexpr auto InicioDaLinhaProtegida = "COLETA ALTERADA APOS IMPRESSAO";

// What a new order takes from the session, the branch list, the form series and the server.
struct OrigemDaNovaColeta {
    QString empresa, filialOrigem;        // the branch-list row of the session branch
    QString filialLancamento, usuario;    // TConfig.Filial, TConfig.Login
    QString serie;                        // Serie of the branch's pickup form series
    QDate dataDoServidor;
    QDateTime dataHoraDoServidor;
};

// Column and value of every field a new order starts with. Controle and Coleta go empty: the
// server numbers them. SituacaoDaColeta is left to the store.
QList<std::pair<QString, QVariant>> valoresDaNovaColeta(const OrigemDaNovaColeta &o);

// The invoice as stored: a number padded with zeros to 8; an empty text stays empty; nothing
// for a text that is not a number.
std::optional<QString> notaFiscalDaColeta(const QString &digitada);

// The empty order-data boxes' values when the user leaves them.
inline constexpr auto NaturezaPadrao = "CONF NF";
inline constexpr auto EspeciePadrao = "VOLUMES";
inline constexpr double PesoPadrao = 1;

// The fee as saved: anything but "SIM" stores "NAO" and 0; "SIM" needs a value above 0 (nothing
// then, and the register asks for it).
struct TarifaDaColeta {
    QString cobrar;
    double valor = 0;
};
std::optional<TarifaDaColeta> tarifaParaGravar(const QString &cobrar, double valor);

// The layout of the register's print: the form series' code, except at the installation whose
// name is exactly "CABRUNEL" (as stored), which prints "1000" at branch "02" (trimmed) and "0001"
// at any other.
QString codigoDoLayoutDoCadastro(const QString &nomeFantasia, const QString &filial, const QString &codigoDoFormulario);

// The cubage volume check: refused once the quantities of the rows already posted exceed the
// order's volumes (the row being typed does not count).
inline bool excedeVolumes(double quantidadesPostadas, double volumes) { return quantidadesPostadas > volumes; }

// The order's PesoCubado from the sum of its rows' cubic metres, to the thousandth.
double somaDaCubagem(double soma);

// A line whose first 30 characters are "COLETA ALTERADA APOS IMPRESSAO" is never changed.
bool linhaProtegida(const QString &observacao);

// --- the sender and consignee entry ---

inline constexpr auto MensagemRemetenteInvalido =
    "CNPJ ou CPF do Remetente é Inváido...Favor Corrigir o Número do Documento...";
inline constexpr auto MensagemDestinatarioInvalido =
    "CNPJ ou CPF do Destinatário é Inváido...Favor Corrigir o Número do Documento...";
inline constexpr auto PerguntaIncluiRemetente = "Remetente não Encontrado, Incluir agora ?";
inline constexpr auto PerguntaIncluiDestinatario = "Destinatário não Encontrado, Incluir agora ?";
inline constexpr auto MascaraVaziaDeCnpj = "  .   .   /    -  ";
inline constexpr auto TipoDeSetorDeColeta = "BAI";
inline constexpr auto FilialDestinoSemAtendimento = "FR";

// The search choice of both parties, in the order it lists them.
enum class BuscaDeParte { Telefone, Fantasia, RazaoSocial, Cnpj };
inline constexpr const char *ItensDaBuscaDeParte[] = {"Telefone", "Fantasia", "Razão social", "Cnpj"};
// The kind the client dialogs receive: "CNPJ" for the sender's CNPJ, empty for the consignee's.
QString tipoDaBuscaDeParte(BuscaDeParte b, bool destinatario);

// How the register says where the goods go; each mode stores its CadastroDestinatario and clears
// the columns it does not use.
enum class ModoDoDestino { Destinatario, Cidade, NaoInformado };
inline constexpr const char *ItensDoModoDoDestino[] = {"Informar destinatário", "Informar cidade destino    ", "Não informado"};
struct ColunasDoDestino {
    QString cadastroDestinatario;
    QStringList limpas;
};
ColunasDoDestino colunasDoDestino(ModoDoDestino m);
// The mode of a stored CadastroDestinatario (an unknown text shows no panel).
ModoDoDestino modoDoDestino(const QString &cadastroDestinatario);

// The CEP as the sector ranges keep it: digits only.
QString cepDoSetor(const QString &cep);

} // namespace cv::pickups::cadastro
