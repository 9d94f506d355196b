#pragma once
// The MDF-e sending screen's rules without a window: the search by mode, the buttons a status
// allows, the checks before building, the party corrections, the capture of an answer, the
// cancellation reason, the closing place and the local files of a manifest.

#include "platform/data/Provider.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace cv::manifests::mdfe {

// The modes of ComboBox_TipoDePesquisa, in its order.
enum class ModoDeEnvio { PorManifesto = 0, Aguardando = 1, PorEmissao = 2, Rejeitados = 3, PorViagem = 4 };
QStringList modosDeEnvio();
// Modes 0 and 4 read the number field; the others the period.
bool modoUsaNumero(ModoDeEnvio modo);

struct PesquisaDeEnvio {
    QString sql;
    data::Params params;
};
PesquisaDeEnvio pesquisaDeEnvio(ModoDeEnvio modo, const QString &filial, const QString &numero, const QDate &inicio,
                                const QDate &fim);

// Leaving the number field: the text zero-filled to 8 digits, or the refusal of a text that is
// not a number.
struct NumeroDoCampo {
    QString texto;
    QString recusa;
};
NumeroDoCampo numeroDoCampo(const QString &texto);

struct BotoesDoEnvio {
    bool enviar = false, obterResultado = false, cancelar = false;
    bool operator==(const BotoesDoEnvio &) const = default;
};
BotoesDoEnvio botoesDoEnvio(const QString &codigoDoErroMDFe);

// Steps 1 and 2 of the sending: the vehicle's registered parties against the trip's.
struct CorrecaoDaViagem {
    QString coluna;     // "Proprietario", "Motorista" or "SegundoProprietario"
    QString valor;      // the vehicle's
    QString mensagem;
};
std::optional<CorrecaoDaViagem> correcaoDaPrimeiraPlaca(const QString &proprietarioDaViagem, const QString &motoristaDaViagem,
                                                        const QString &proprietarioDoVeiculo, const QString &motoristaDoVeiculo);
std::optional<CorrecaoDaViagem> correcaoDaSegundaPlaca(const QString &segundoProprietarioDaViagem,
                                                       const QString &proprietarioDoVeiculo);

// Steps 4 to 9: what the trip and manifest must hold before the build.
struct ChecagemDoEnvio {
    QString IBGEDestino, CidadeDestino, UfDestino;
    int quantidadeDeCTe = 0;
    QDate validadeDoCertificado, dataDoServidor;
    QString ufDaFilial;
    QString Placa, UfVeiculo, UfProprietario, Proprietario;
    QString SegundaPlaca, UfVeiculoReboque, UfSegundoProprietario, SegundoProprietario;
};
// The refusal's message (shown with the error icon); none when the trip may be sent.
std::optional<QString> recusaDoEnvio(const ChecagemDoEnvio &c);

// The capture: the answer's status (infProt's when there is one), key, protocol and receipt.
// `lida` is false for an answer without any cStat: nothing is stored then.
struct CapturaDoMDFe {
    QString status, chave, protocolo, recibo, motivo;
    bool lida = false;
};
CapturaDoMDFe capturaDoMDFe(const QString &resposta);

// The cancellation reason: its refusal when shorter than 15 characters after trimming.
std::optional<QString> recusaDaJustificativa(const QString &justificativa);

// The event time as the events carry it: year-month-day "T" hours:minutes:seconds.
QString dataHoraDoEvento(const QDateTime &quando);

// The closing place from a city's IBGE code ("99.999.99"): the state's two digits and the
// 7-digit municipality; empty when the code is not 7 digits.
struct LocalDoEncerramento {
    QString uf, municipio;
};
LocalDoEncerramento localDoEncerramento(const QString &codigoIbge);

// The local recovery: the files of `pasta` named after the state code ("35...-mdfe.xml") whose
// characters 27 to 34 are the manifest number, every one of them, in name order.
QStringList arquivosLocaisDoManifesto(const QString &pasta, const QString &codigoUf, const QString &manifesto);

} // namespace cv::manifests::mdfe
