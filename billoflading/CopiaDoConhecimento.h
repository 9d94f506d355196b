#pragma once
// The printouts of the bill of lading query: the copy of a bill ("COPIA DE CONHECIMENTO") on the
// page printer and on a 144-column dot-matrix page, and the re-print of an occurrence bulletin
// on an 80-column page. Each is a layout table over one record the screen fills from what it
// has loaded; tests fill the same record in memory.
//
// Record fields: the full bill row (Conhecimento, FilialOrigem, ..., Res*, Frete*), the sender
// and recipient row (Rem*, Des*), the parties' commercial contacts (RemPessoa, RemTelefone,
// DesPessoa, DesTelefone, ResPessoa, ResTelefone), the invoice (FatRazaoSocial, Fatura,
// SerieDaFatura, FatEmissao, ValorDaFatura) with the current instalment (Vencimento,
// Liquidacao), the print date Impressao; the list "Notas" (NotaFiscal, Volumes, Peso,
// ValorDaNota). The bulletin adds the company and branch (EmpresaRazaoSocial, FilEndereco,
// FilNumero, FilCidade, SessaoUf, FilCep, FilCnpj), the occurrence (Lancamento,
// CodigoDaOcorrencia, Descricao) and the list "Historico" (Historico).

#include "platform/print/TextLayout.h"

#include <QHash>
#include <QVariant>

namespace cv::print { struct PageDocument; }

namespace cv::billoflading::copia {

namespace lay = cv::print::layout;

class RegistroDeImpressao : public lay::LayoutSource {
public:
    QVariantMap campos;
    QHash<QString, QList<QVariantMap>> listas;

    // Dates print "dd/MM/yyyy"; numbers in their shortest form with a decimal comma.
    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &list) const override;
    QString rowText(const QString &list, int row, const QString &field) const override;
    double rowNumber(const QString &list, int row, const QString &field) const override;
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &name) const override;
};

// The 144-column copy, caption "Impressão do Conhecimento".
const lay::TextLayout &copiaMatricial();
// The page copy on the text-print helper's grid (columns of 1 mm, lines of 4 mm).
const lay::TextLayout &copiaDaPagina();
// The 80-column bulletin, caption "Impressão da Ocorrência".
const lay::TextLayout &boletimDeOcorrencia();

// The page copy drawn with the text-print helper: "Courier New" 10, one page, title
// "Cópia de Conhecimento".
cv::print::PageDocument paginaDaCopia(const RegistroDeImpressao &registro);

} // namespace cv::billoflading::copia
