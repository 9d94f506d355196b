#pragma once
// The report renderer of the signer: each template name (".rtm", compared without regard to
// case, folder ignored) is a layout of our own that reads the JSON report data and draws
// pages on the page-report engine. The DACTE registers its two layouts here; other printed
// documents add theirs the same way.
//
// Typical use:
//     auto r = std::make_shared<RenderizadorPaginas>();
//     RegistrarLayoutsDacte(*r);
//     assinador.setRenderizador(r);
#include "fiscaldocs/cte_mdfe/Assinador.h"
#include "platform/print/PageModel.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace cv::fiscal {

// One record of the report data: its fields by name and its details' records by dataset.
struct RegistroRelatorio
{
    QHash<QString, QString> campos;
    QHash<QString, QList<RegistroRelatorio>> detalhes;
    QString valor(const QString &campo) const { return campos.value(campo); }
    // An entry of an empty dataset carries only empty values.
    bool vazio() const;
};

// The top-level datasets of the report data by name; a malformed text raises AssinadorError.
QHash<QString, QList<RegistroRelatorio>> LerDadosRelatorio(const QString &json);

class XsdMappingFile;

// The numbered field names of one section of a mapping file, found by their node's XPath
// (its end after a "/", or the whole of it): the layouts never depend on the numbering.
class CamposDoRelatorio
{
public:
    CamposDoRelatorio(const XsdMappingFile &mapping, const QString &secao);
    QString nome(const QString &sufixo) const;
    QString valor(const RegistroRelatorio &r, const QString &sufixo) const;   // trimmed

private:
    QList<QPair<QString, QString>> m_entradas;
};

// An access key in groups of four digits.
QString ChaveEmGrupos(const QString &chave);
// What the DACTE's QR code holds: the query address of the key's state with the key and the
// environment ("1" production, else homologation); empty unless the key has 44 characters.
QString enderecoDeConsultaDoCTe(const QString &chave, const QString &tpAmb);

class RenderizadorPaginas : public RenderizadorRelatorio
{
public:
    using Layout = std::function<cv::print::PageDocument(const PrintSettings &)>;
    void registrarLayout(const QString &modelo, Layout layout);
    // The pages of the settings' template; AssinadorError when no layout has that name.
    cv::print::PageDocument paginas(const PrintSettings &settings) const;

    // Save-as file given: the pages go to that PDF instead of the printer.
    void imprimir(const PrintSettings &settings) override;
    void visualizar(const PrintSettings &settings) override;
    // No designer exists: the report data go beside the template's name in the installation's
    // "Templates" folder, the user is told where, and the preview opens.
    void editarModelo(const PrintSettings &settings) override;
    // Format 1: PDF. Format 2: one PNG per page, "<name>_<page>.png".
    void exportar(const PrintSettings &settings) override;

    // Files written by the last export or design (the tests read them).
    QStringList arquivosGerados() const { return m_gerados; }

private:
    QHash<QString, Layout> m_layouts;   // lower-case file name
    QStringList m_gerados;
};

// The process's page renderer with the DACTE and DAMDFE layouts, made the signers' default by every
// call; other documents register their layouts on it.
RenderizadorPaginas &InstalarRenderizadorDePaginas();

// "retrato.rtm" (portrait) and "paisagem.rtm" (landscape).
void RegistrarLayoutsDacte(RenderizadorPaginas &renderizador);
// The DACTE pages of report data and settings, in the given orientation.
cv::print::PageDocument PaginasDoDacte(const PrintSettings &settings, bool paisagem);

// "damdfe_retrato.rtm" (portrait) and "damdfe_paisagem.rtm" (landscape): names of their own,
// since a template is known by its file name only.
void RegistrarLayoutsDamdfe(RenderizadorPaginas &renderizador);
// The DAMDFE pages of report data and settings, in the given orientation.
cv::print::PageDocument PaginasDoDamdfe(const PrintSettings &settings, bool paisagem);

}  // namespace cv::fiscal
