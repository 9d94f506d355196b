#pragma once
// The OCOREN files (3.0A and 3.1) without a widget: the selections, the proposed names, the
// completion of the chosen name and the records, each a layout of the record engine
// (edi/export/layouts). A value longer than its field refuses the whole file before anything is
// written, naming the client, the document, the record and the field: a longer line would move
// every later field for the peer.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "edi/Instalacao.h"
#include "edi/export/RegistroEdi.h"

namespace cv::edi::exporta {

// The client list's row of the export screen.
struct ClienteEdi {
    QString cnpj, razaoSocial, caixaPostalDoCliente, caixaPostalDaTransportadora;
    QString ocoren, doccob, concob, conemb, diretorio;
};

struct Transportadora {
    QString razaoSocial;   // the company's
    QString cnpj;          // the session branch's, formatted
};

// A queue row with what the writers read of its bill.
struct OcorrenciaEdi {
    QString filial, lancamento, cnpj, filialLancamento, controle, serieDaOcorrencia, codigoDaOcorrencia;
    QDate data;
    QString hora;   // "hh:mm"
    QString serieDaNota, notaFiscal, ocorrenciaFilial, ocorrenciaLancamento;
    // the bill (3.1 and the shipper Q forms)
    bool comConhecimento = false;
    QString serieDoConhecimento, conhecimento, cnpjResponsavelPeloFrete, cnpjRemetente, fantasiaDoRedespacho;
    QString historico;   // the first line of the occurrence's history (3.0A)
    QString chave() const { return filial.trimmed() + u';' + lancamento.trimmed(); }
};

struct ContextoOcoren {
    QString instalacao;        // TConfig.NomeFantasia as stored
    QString razaoSocialDaEmpresa;   // TConfig.RazaoSocial
    QDateTime agora;           // the server's
    Transportadora transportadora;
    instalacao::EmbarcadoresParticulares particulares;
    QString numero;            // the file's number (proximoNumero)
    // 3.0A "Por Fatura"
    bool porFatura = false;
    QString faturaInicial;
};

// The next number of a counter: at least five digits, an empty counter counting as 0. A counter
// that is not a number raises ErroDoArquivoEdi naming it.
QString proximoNumero(const QString &contador);
// The one digit of the document header: the number's last.
QChar digitoDoDocumento(const QString &numero);
// The chosen name with ".TXT" when it has no extension.
QString completaNomeOcoren(const QString &escolhido);

QString nomePropostoOcoren31(const ContextoOcoren &ctx);
QString nomePropostoOcoren30(const ContextoOcoren &ctx, const ClienteEdi &cliente);

// The selection on the EDI server's generic provider, the bill, its forwarding carrier and the
// history's first line joined, ordered by the queue's key. Parameters :Cnpj; :Transferido "N"
// unless resending, which drops that condition; ZANQUESA :CifFob "CIF"; by invoice (3.0A)
// :Empresa, :SerieDaFatura, :FaturaInicio, :FaturaFim.
QString selecaoOcoren(bool versao31, const QString &nomeDaInstalacao, bool porFatura, bool reenvio);

struct ArquivoEdi {
    QStringList linhas;
    QStringList chaves;   // the queue rows reported, "Filial;Lancamento"
};

// The rows in the order given. 3.0A leaves out the rows of code "01".
ArquivoEdi escreveOcoren31(const ContextoOcoren &ctx, const ClienteEdi &cliente, const QList<OcorrenciaEdi> &linhas);
ArquivoEdi escreveOcoren30(const ContextoOcoren &ctx, const ClienteEdi &cliente, const QList<OcorrenciaEdi> &linhas);

// The invoice number of an occurrence record: its digits' first eight, zero-filled (3.0A);
// 3.1 reads them as a number first.
QString notaDoRegistro(const QString &notaFiscal);

}  // namespace cv::edi::exporta
