#pragma once
// Rules of a new bill of lading and of its confirm that need no window, shared by the entry
// screen and the server's ConfirmaConhecimento: the defaults of a new entry, the series and
// document type, the ICMS-reduction marks, and the decisions of the confirm's checks.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <optional>
#include <utility>

namespace cv::invoices {

inline constexpr auto MensagemCidadeNaoAtendida = "Não atendemos esta a cidade ";
inline constexpr auto MensagemSemColeta = "Não é possível Confirmar este Documento sem a indicação de uma coleta!";
inline constexpr auto MensagemSemProduto = "Não é possível Confirmar este Documento sem a indicação de um produto!";
inline constexpr auto PerguntaChaveDoComplemento = "Informe a Chave do CT-e que será Complementado!";
inline constexpr auto MensagemChaveNaoLocalizada = "Chave do CT-e não localizada!";
inline constexpr auto MensagemJaImpresso = "Não é mais possível alterar Documentos que já foram Impressos";
inline constexpr auto MensagemRedespachoCifFob = "Favor Indicar CIF ou FOB para o Redespacho";
inline constexpr auto MensagemSemResponsavel = "Favor informar o Responsavel pelo Frete!";
inline constexpr auto MensagemConhecimentoJaCadastrado = "Conhecimento já Cadastrado";
// Said by the confirm button once the server stored the bill (its number and series follow).
inline constexpr auto MensagemConhecimentoGravado = "Conhecimento gravado: ";
inline constexpr auto MensagemErroNaBaixa = "Houve um Erro, favor entrar em contato com o Administrador do Sistema...\r\r\r";
inline constexpr auto MensagemColetaNaoCadastrada = "Coleta não Cadastrada...";
inline constexpr auto MensagemColetaDeOutroRemetente = "Coleta não percente a este Remetente...";
inline constexpr auto MensagemColetaCancelada = "Esta Coleta foi Cancelada...";

// The key a new entry carries until the server gives it its Controle: the clock's digits
// ("090507" at 09:05:07).
QString chaveProvisoria(const QTime &agora);

// What a new entry's defaults are made of: the session, the screen's remembered values and the
// server's date.
struct DadosDoNovoConhecimento {
    QString nomeFantasia, filial, empresa, login;
    QString produtoPadrao, seriePadrao;
    QString cidadeDaFilial;           // CodigoDaCidade of the session branch
    QString cidadeDoPrazoDeEntrega;
    QString aidfDaFilial;
    QDate dataDoServidor;
    QTime agora;
    bool numeroManual = false;
};
// The fields of a new entry in the order they are set; a field may come twice (the later value
// holds).
QList<std::pair<QString, QVariant>> defaultsDoConhecimento(const DadosDoNovoConhecimento &d);

// The ConhecimentoAEmbarcar row a new entry starts with.
QList<std::pair<QString, QVariant>> linhaAEmbarcar(const QString &filialLancamento, const QString &controle,
                                                   const QString &filialOrigem);

// --- the confirm's checks -----------------------------------------------------------------

// "Não atendemos esta a cidade CITY-UF".
QString mensagemCidadeNaoAtendida(const QString &cidade, const QString &uf);

// A service "80" or above, compared as text once trimmed, complements another CT-e.
bool servicoComplementar(const QString &servico);

// What the confirm checks without the server: the pickup and product after the served city, the
// printed "UNI" and the redispatch after the complement key.
struct DadosDaConferencia {
    QString nomeFantasia;
    QString serie;                     // SerieDoConhecimento
    QString filialDaColetaVinculada;   // the pickup-link row's FilialLancamento
    QString codigoDoProduto;
    QString optanteCte;                // the session's setting
    QString situacaoDaImpressao;       // SituacaoDaImpressaoDoCtrc
    bool redespachoComEmpresa = false; // the redispatch row names a carrier
    QString redespachoCifFob;
};
enum class RecusaDoConfirmar { Nenhuma, SemColeta, SemProduto, JaImpresso, RedespachoCifFob };
RecusaDoConfirmar conferenciaDaColetaEProduto(const DadosDaConferencia &d);
// The first refusal of the printed "UNI" and redispatch checks.
RecusaDoConfirmar conferenciaAntesDoNumero(const DadosDaConferencia &d);
QString mensagemDaRecusa(RecusaDoConfirmar r);

// Before the checks: a "UNI" entry whose recipient is the branch itself asks to go on.
bool perguntaPelaFilial(const QString &serie, const QString &cnpjDestinatario, const QString &cnpjFilial);
QString perguntaDaFilial(const QString &razaoSocial);

// --- series and document type ---------------------------------------------------------------

struct DadosDaSerie {
    QString nomeFantasia;
    QString serie;                      // the entry's series
    QString serieDaLista;               // the series list's current row (the series box)
    bool numeroManual = false;
    bool filialEmiteNotaDeServico = false; // NotaFiscalServico of the session branch is "SIM"
    QString notaFiscalFormulario;       // the branch's NOTAFISCALFORMULARIO
    bool mesmaCidade = false;           // pickup and delivery place are one city
    QString cnpjRemetente;
    QString tipoDeDocumento, situacaoDaImpressao;
};
struct SerieEscolhida {
    QString serie, tipoDeDocumento, situacaoDaImpressao;
    bool emissaoPeloCadastro = false;   // DataDeEmissao := DataDeCadastro
};
SerieEscolhida serieETipo(const DadosDaSerie &d);

// The root (first ten characters, "99.999.999") of the one shipper whose bills the series rules
// of one installation treat apart. A setting (CARROVELOX_RAIZ_EMBARCADOR_SERIE), empty by
// default: then no shipper matches.
QString raizDoEmbarcadorDaSerie();
void defineRaizDoEmbarcadorDaSerie(const QString &raiz);

// --- ICMS-reduction marks ---------------------------------------------------------------------

struct DadosDasMarcas {
    QString nomeFantasia, filial;       // the session's installation and branch
    QString icmsLiberado;               // the session branch's setting
    QString cteAlterado;                // the entry's
    double percentual = 100;            // the entry's
    std::optional<double> percentualDoPagador; // the payer's PercentualICMS; empty: no client row
    bool pagadorNaoReduz = false;       // the payer is in CNPJQueNaoDeveReduzir
};
struct MarcasDoIcms {
    QString marca;                      // "SIM" / "NAO"
    int percentual = 100;
    bool operator==(const MarcasDoIcms &) const = default;
};
// Whether the marks come from the payer's PercentualICMS (read it then).
bool marcasPeloPagador(const QString &nomeFantasia, const QString &filial);
MarcasDoIcms marcasDoIcms(const DadosDasMarcas &d);

// --- pickups closed by the entry --------------------------------------------------------------

// The invoice numbers of the bill a pending pickup is matched by: every row's trimmed number
// (at most 8 characters), once each, empty ones left out.
QStringList notasParaAColeta(const QStringList &notasDasLinhas);

} // namespace cv::invoices
